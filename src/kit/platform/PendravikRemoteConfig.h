#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "kit/platform/PendravikRemoteJSONConfig.h"

namespace kit {

class Pendravik;

// The studio's configuration document for this game and app version: at every start a local copy
// (the cache of the last download, else the copy built into the app), then a download that is
// applied and cached.
class PendravikRemoteConfig {
public:
    static constexpr std::string_view LoggerOrigin = "PendravikRemoteConfig";
    static constexpr double RequestTimeout = 5.0;

    explicit PendravikRemoteConfig(Pendravik& library) : library_(library) {}

    // "GameConfig_" + game id + "_" + app version: the cache file and the built-in text resource.
    static std::string ConfigName(std::string_view gameId, std::string_view appVersion);

    // With firstConfigLoaded the start goes on with the local copy at once and the download only
    // refreshes the cache. The caller keeps the library alive while the routine runs.
    engine::Routine RemoteConfigRoutine(bool firstConfigLoaded);
    void LoadLocalGameConfig(const std::string& gameId, const std::string& appVersion);
    // Writes the cache file; false (logged) when the write fails.
    bool EmbedConfig(std::string_view text, const std::string& gameId);
    std::string GetEndPoint();

    const std::string& Version() const { return version_; }
    bool Initialized() const { return initialized_; }
    const std::optional<PendravikRemoteJSONConfig>& RemoteJsonConfig() const { return remoteJsonConfig_; }

private:
    // Reads the whole document before changing anything; the failure when it does not read.
    std::optional<std::string> Apply(std::string_view text, bool local);
    std::optional<std::string> BuiltInText(const std::string& name);

    Pendravik& library_;
    std::optional<PendravikRemoteJSONConfig> remoteJsonConfig_;
    std::string version_;
    bool initialized_ = false;
};

}  // namespace kit
