#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/core/RemoteGameConfig.h"

namespace kit {

// What the kit core reads of the studio platform library. The platform library implements it;
// until it is bound the kit runs on NullPlatformLibrary.
class IPlatformLibraryView {
public:
    enum class State { Initial, Initializing, Initialized };

    virtual ~IPlatformLibraryView() = default;
    virtual State GetState() const = 0;
    // Starts the library when its state is Initial.
    virtual void Init() = 0;
    virtual bool IsDebugDevice() const = 0;
    // Whether the configuration in use is the local copy, not a download.
    virtual bool IsLocalConfig() const = 0;
    // The remote-configuration version; empty while none is known.
    virtual std::string RemoteConfigVersion() const = 0;
    // The kit's section of the current configuration; a default record until one is loaded.
    virtual const RemoteGameConfig& GetRemoteGameConfig() const = 0;
    // The text of the "game_config" object; none until a configuration is loaded.
    virtual std::optional<std::string> RemoteConfigJson() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string DeviceId() const = 0;
    // The advertising id; empty when there is none.
    virtual std::string AdvertisingId() const { return {}; }
    // The text of a localization key in the current language; empty for an unknown key.
    virtual std::string GetLocalizedText(std::string_view /*key*/) const { return {}; }
};

// No platform library: initialized at once, no configuration, not a debug device.
class NullPlatformLibrary : public IPlatformLibraryView {
public:
    State GetState() const override { return state_; }
    void Init() override { state_ = State::Initialized; }
    bool IsDebugDevice() const override { return false; }
    bool IsLocalConfig() const override { return false; }
    std::string RemoteConfigVersion() const override { return {}; }
    const RemoteGameConfig& GetRemoteGameConfig() const override { return config_; }
    std::optional<std::string> RemoteConfigJson() const override { return std::nullopt; }
    std::string AppVersion() const override { return {}; }
    std::string DeviceId() const override { return {}; }

private:
    State state_ = State::Initial;
    RemoteGameConfig config_;
};

}  // namespace kit
