#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "kit/analytics/PendravikEvents.h"
#include "kit/core/PlatformLibraryView.h"
#include "kit/platform/PendravikLocalization.h"
#include "kit/platform/PendravikRemoteConfig.h"
#include "kit/platform/PendravikSavedSettings.h"
#include "kit/platform/PendravikServerManager.h"
#include "kit/platform/PendravikServerSettings.h"

namespace adapters {
class IDeviceInfo;
class IJavaSide;
class IPendravikJava;
}  // namespace adapters

namespace engine {
class Engine;
class HttpClient;
class IFileService;
class ResourceStore;
}  // namespace engine

namespace kit {

class PendravikComponent;

// What the platform library needs of the app. Everything here outlives the library's use.
struct PendravikDependencies {
    engine::Engine& engine;
    engine::IFileService& files;
    engine::ResourceStore& resources;
    adapters::IDeviceInfo& device;
    adapters::IPendravikJava& java;
    adapters::IJavaSide& javaSide;  // the default locale
    // None: every download fails at once.
    engine::HttpClient* http = nullptr;
    PendravikServerSettings server = {};
    // The engine's system language; from the default locale's code unless given.
    PendravikLocalization::SystemLanguageSource systemLanguage = nullptr;
};

// The studio's platform library: identifies the device, loads the studio's configuration, starts
// the studio's SDK on the Java side and sends it events. One per process; the kit starts it
// (Init) and waits until it is initialized. Its object "[Pendravik]" carries its routines and
// hears the app's focus and pause. Main thread.
class Pendravik : public IPlatformLibraryView,
                  public IPendravikEvents,
                  public std::enable_shared_from_this<Pendravik> {
public:
    static constexpr std::string_view SettingsFileName = "PendravikSettings.json";
    static constexpr std::string_view ObjectName = "[Pendravik]";
    // Real seconds the advertising-id look-up may take before the library goes on without an id.
    static constexpr double AdvertisingIdTimeout = 5.0;
    // Game seconds between looks at the configuration routine.
    static constexpr float ConfigPollInterval = 0.1f;
    // Seconds away after which a return starts the studio's session again.
    static constexpr int64_t SessionRestartSeconds = 120;
    static constexpr int PingTicks = 20;

    static std::shared_ptr<Pendravik> Create(PendravikDependencies dependencies);

    // The kit's view.
    State GetState() const override { return currentState_; }
    void Init() override;
    bool IsDebugDevice() const override { return debugDevice_; }
    bool IsLocalConfig() const override { return isLocalConfig_; }
    std::string RemoteConfigVersion() const override { return remote_.Version(); }
    const RemoteGameConfig& GetRemoteGameConfig() const override { return remoteConfig_; }
    std::optional<std::string> RemoteConfigJson() const override { return remoteConfigJson_; }
    std::string AppVersion() const override { return appVersion_; }
    std::string DeviceId() const override { return deviceId_; }
    std::string AdvertisingId() const override { return deviceIDFA_; }
    std::string GetLocalizedText(std::string_view key) const override;

    // Events: sent to the Java side only while initialized, dropped before.
    void SendEvent(std::string_view name, std::string_view context) override;
    void SendEvent(std::string_view name, int level, int stage, std::string_view context);
    void SendFPSEvent(std::string_view name, int level, int stage, std::string_view fps);
    void LevelStart(int level) override;
    void LevelComplete(int level, std::string_view context) override;
    void LevelFail(int level, std::string_view context) override;
    void StageStart(int level, int stage);
    void StageComplete(int level, int stage, std::string_view context);
    void StageFail(int level, int stage, std::string_view context);
    void SoftIncome(int64_t amount, int64_t total, std::string_view place);
    void SoftOutcome(int64_t amount, int64_t total, std::string_view place);
    void HardIncome(int64_t amount, int64_t total, std::string_view place);
    void HardOutcome(int64_t amount, int64_t total, std::string_view place);

    // Attribution, applied once the library is initialized.
    void SendAttribution(std::string_view source, std::string_view campaign, std::string_view creative,
                         std::string_view trackerToken, std::string_view externalDeviceId,
                         std::string_view adGroup) override;
    void SendConversionData(const std::map<std::string, std::string>& data, std::string_view text);
    void SetUserSource(std::string_view source);

    void NoAds();
    void ShowBanner();
    bool InterstitialAvailable(std::string_view placement);
    void ShowRatePopup();

    std::string GetLocalizedText(std::string_view key, const LocalizedValues& values) const;
    void OverrideLanguage(PendravikLanguages language) { localization_.OverrideLanguage(language); }
    // Unix seconds, or -1; completes when the request has ended.
    engine::Task<int64_t> GetServerTime() { return server_.GetServerTime(); }
    void TrackingPopupCallback(std::string_view status) { trackingPopupStatus_ = std::string(status); }

    void SaveFirstRemoteConfigLoaded();
    void LoadSettings();
    void SaveSettings();

    // Called by the library's component.
    void CountFrame() { ++framesCountFPS_; }
    void OnLeave();
    void OnFocusReturned();

    // What tests and the kit read.
    const PendravikSavedSettings& SavedSettings() const { return savedSettings_; }
    std::string DeviceIdfa() const { return deviceIDFA_; }
    std::string Source() const { return source_; }
    std::string Campaign() const { return campaign_; }
    bool NoAdsEnabled() const { return noAds_; }
    bool LevelStarted() const { return levelStarted_; }
    bool StageStarted() const { return stageStarted_; }
    bool MediationDebugger() const { return mediationDebugger_; }
    const std::string& TrackingPopupStatus() const { return trackingPopupStatus_; }
    PendravikRemoteConfig& RemoteConfig() { return remote_; }
    PendravikLocalization& Localization() { return localization_; }
    engine::Handle<PendravikComponent> Component() const { return instance_; }
    // The game id of the studio platform, from the kit's settings; empty when they are missing.
    std::string GameId() const;
    // The app's own version; the configuration's version replaces AppVersion() once one is known.
    const std::string& OwnAppVersion() const { return ownAppVersion_; }

private:
    friend class PendravikRemoteConfig;
    friend class PendravikServerManager;

    explicit Pendravik(PendravikDependencies dependencies);

    static engine::Routine StartRoutine(std::shared_ptr<Pendravik> self);
    static engine::Routine RemoteConfigRoutine(std::shared_ptr<Pendravik> self, bool firstConfigLoaded);
    static engine::Routine PingRoutine(std::shared_ptr<Pendravik> self);
    void FinishInitialization();
    void Send(std::string_view name, int level, int stage, std::string_view context, std::string_view fps);
    void SendCurrency(std::string_view name, int64_t amount, int64_t total, std::string_view place);
    void InitJava();
    void ApplyAttribution();
    void ApplyConversionData();
    int64_t UnixNow() const;

    PendravikDependencies deps_;
    State currentState_ = State::Initial;
    engine::Handle<PendravikComponent> instance_;
    PendravikSavedSettings savedSettings_;

    RemoteGameConfig remoteConfig_;
    std::optional<std::string> remoteConfigJson_;
    bool isLocalConfig_ = false;
    bool debugDevice_ = false;
    bool mediationDebugger_ = false;

    std::string ownAppVersion_;
    std::string appVersion_;
    std::string device_;
    std::string deviceId_;
    std::string deviceIDFA_;
    std::string deviceOS_;
    std::string source_, campaign_, creative_, tracker_, externalDeviceId_, sourceAppId_;
    bool levelStarted_ = false;
    bool stageStarted_ = false;
    int framesCountFPS_ = 0;
    int64_t timePause_ = 0;
    bool noAds_ = false;
    std::string trackingPopupStatus_;

    struct Attribution {
        std::string source, campaign, creative, tracker, externalDeviceId, adGroup;
    };
    std::optional<Attribution> pendingAttribution_;
    struct ConversionData {
        std::map<std::string, std::string> data;
        std::string text;
    };
    std::vector<ConversionData> pendingConversions_;

    PendravikLocalization localization_;
    PendravikRemoteConfig remote_;
    PendravikServerManager server_;
};

}  // namespace kit
