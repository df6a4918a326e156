#pragma once

#include <optional>
#include <string>

namespace kit {

// The platform library's saved settings, the file "PendravikSettings.json" of the data folder.
struct PendravikSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool noads = false;
    // The app version under which the last applied download of the configuration happened.
    std::optional<std::string> remoteConfigLoadedVersion;
    // The configuration version seen at the previous start.
    std::optional<std::string> lastRemoteConfigVersion;

    template <class V>
    void Visit(V& v) {
        v("deviceId", deviceId);
        v("source", source);
        v("campaign", campaign);
        v("creative", creative);
        v("tracker", tracker);
        v("externalDeviceId", externalDeviceId);
        v("sourceAppId", sourceAppId);
        v("level", level);
        v("stage", stage);
        v("trackingPopupShown", trackingPopupShown);
        v("noads", noads);
        v("remoteConfigLoadedVersion", remoteConfigLoadedVersion);
        v("lastRemoteConfigVersion", lastRemoteConfigVersion);
    }
};

}  // namespace kit
