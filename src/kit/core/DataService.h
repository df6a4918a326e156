/*
 * Serves config, session and first-start data to the rest of the kit. The versions, session number
 * and first-start flag are members set by the constructor, while the remote config accessors ask
 * the platform view at each call; app flags come from the service's own copy of the settings. The
 * preferences, platform view and logger are held by reference and must outlive the service.
 */
#pragma once

#include <map>
#include <string_view>

#include "engine/io/Preferences.h"
#include "kit/core/IDataService.h"
#include "kit/core/ILoggerService.h"
#include "kit/core/PlatformLibraryView.h"

namespace kit {

class DataService : public IDataService {
public:
    static constexpr std::string_view LoggerOrigin = "DataService";
    // The presence of this key marks an install as already started; under another key name,
    // existing installs would count as new.
    static constexpr std::string_view InitialVersionKey = "game.initial_version";
    static constexpr std::string_view SessionNumberKey = "game.session_number";

    DataService(const AppRegistrySettings& settings, engine::Preferences& preferences,
                const IPlatformLibraryView& platform, ILoggerService& logger);

    const std::string& InitialConfigVersion() const override { return initialConfigVersion_; }
    const std::string& CurrentConfigVersion() const override { return currentConfigVersion_; }
    int SessionSerialNumber() const override { return sessionSerialNumber_; }
    // Stays true for the whole first run, even though the constructor has already stored the key.
    bool IsFirstGameStart() const override { return isFirstGameStart_; }
    const kit::AdConfig& AdConfig() const override { return platform_.GetRemoteGameConfig().adConfig; }
    const ZelvantoConfig& GameConfig() const override { return platform_.GetRemoteGameConfig(); }
    const std::vector<CpaEvent>& CpaEvents() const override {
        return platform_.GetRemoteGameConfig().cpaEvents;
    }
    const kit::SessionTracking& SessionTracking() const override {
        return platform_.GetRemoteGameConfig().sessionTracking;
    }
    const kit::CmpConfig& CmpConfig() const override { return platform_.GetRemoteGameConfig().cmp; }
    const kit::AppFlags& AppFlags() const override { return settings_.config.app.flags; }
    int GenerateNextSessionSerialNumber() override;

protected:
    std::shared_ptr<ZelvantoConfig> FindCustomConfig(std::type_index type, SectionReader read) override;

private:
    // Raises and saves the stored counter without touching sessionSerialNumber_; the callers
    // assign the result.
    int NextSessionSerialNumber();

    AppRegistrySettings settings_;
    engine::Preferences& preferences_;
    const IPlatformLibraryView& platform_;
    ILoggerService& logger_;
    // A null value means the section was read and found unreadable, which differs from having no
    // entry.
    std::map<std::type_index, std::shared_ptr<ZelvantoConfig>> customConfigs_;
    bool isFirstGameStart_ = false;
    std::string initialConfigVersion_;
    std::string currentConfigVersion_;
    int sessionSerialNumber_ = 0;
};

}  // namespace kit
