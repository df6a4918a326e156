/*
 * Drives the Java side from start-up through its events and keeps the player's settings on disk.
 * Init builds a kept scene object, loads the settings and starts a routine that looks up the
 * advertising id, waits for the remote configuration and ends in FinishInitialization. Events
 * reach Java through Send, which drops them until the state is Initialized, while attribution and
 * conversion data that arrive earlier are held and applied at the end of start-up. The shared
 * record is savedSettings_: methods change it and write it whole through SaveSettings, and events
 * and pings take level and stage from it.
 */
#include "kit/platform/Pendravik.h"

#include <chrono>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "adapters/device/DeviceInfo.h"
#include "adapters/javaside/JavaSide.h"
#include "adapters/javaside/PendravikJava.h"
#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "engine/io/AsideFile.h"
#include "engine/io/FileService.h"
#include "engine/runtime/Engine.h"
#include "kit/analytics/KitEvents.h"
#include "kit/core/Zelvanto.h"
#include "kit/platform/PendravikComponent.h"
#include "kit/platform/PendravikDebug.h"
#include "kit/review/AppStoreService.h"

namespace kit {

namespace {

// Formats the samples as a JSON array: 60 and 58 give [60,58], and no samples give [].
std::string JoinSamples(const std::vector<int>& samples) {
    std::string out = "[";
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i > 0)
            out += ",";
        out += std::to_string(samples[i]);
    }
    return out + "]";
}

// The fallback stands in for a missing key only; a key with an empty value returns the empty
// value.
std::string ValueOr(const std::map<std::string, std::string>& data, const std::string& key,
                    const std::string& fallback) {
    const auto it = data.find(key);
    return it == data.end() ? fallback : it->second;
}

// A source given in the dependencies wins. Otherwise the returned function asks the Java side at
// each call and turns a failure into Unknown, so the language look-up does not throw.
PendravikLocalization::SystemLanguageSource SystemLanguageOf(const PendravikDependencies& deps) {
    if (deps.systemLanguage)
        return deps.systemLanguage;
    adapters::IJavaSide* javaSide = &deps.javaSide;
    return [javaSide] {
        try {
            return SystemLanguageFromCode(javaSide->DefaultLocaleLanguage());
        } catch (...) {
            return PendravikLanguages::Unknown;
        }
    };
}

}  // namespace

// Init calls weak_from_this and shared_from_this, which work only on an object already owned by a
// shared_ptr, so the object is made here and started separately.
std::shared_ptr<Pendravik> Pendravik::Create(PendravikDependencies dependencies) {
    return std::shared_ptr<Pendravik>(new Pendravik(std::move(dependencies)));
}

// SystemLanguageOf reads deps_ while localization_ is being built, so deps_ must stay declared
// before localization_ in the class.
Pendravik::Pendravik(PendravikDependencies dependencies)
    : deps_(std::move(dependencies)),
      localization_(SystemLanguageOf(deps_),
                    [javaSide = &deps_.javaSide] { return javaSide->DefaultLocaleLanguage(); }),
      remote_(*this),
      server_(*this) {}

// ---- start ------------------------------------------------------------------------------------

void Pendravik::Init() {
    // Only the first call does anything; the state leaves Initial here and does not come back to
    // it.
    if (currentState_ != State::Initial)
        return;
    currentState_ = State::Initializing;

    engine::Engine& engine = deps_.engine;
    engine::GameObject& object = engine.CreateObject(std::string(ObjectName));
    engine.KeepAcrossLoads(object);
    auto& component = object.AddComponent<PendravikComponent>();
    // The component gets a weak pointer, so the scene object does not keep the library alive.
    component.Setup(weak_from_this());
    object.AddComponent<PendravikDebug>().Setup(weak_from_this());
    instance_ = &component;

    LoadSettings();
    ownAppVersion_ = deps_.device.AppVersion();
    // A starting value: FinishInitialization replaces it when the remote configuration brings a
    // version of its own.
    appVersion_ = ownAppVersion_;
    device_ = deps_.device.DeviceModel();
    // The id is taken from the device once and then always read from the saved settings, so it
    // stays the same even if the device later answers differently.
    if (savedSettings_.deviceId.empty()) {
        savedSettings_.deviceId = deps_.device.UniqueId();
        SaveSettings();
    }
    deviceId_ = savedSettings_.deviceId;
    source_ = savedSettings_.source;
    campaign_ = savedSettings_.campaign;
    noAds_ = savedSettings_.noads;
    deviceOS_ = deps_.device.OperatingSystem();

    component.StartRoutine(StartRoutine(shared_from_this()));
}

// The routine holds its own shared pointer, so the library outlives every suspension in it.
engine::Routine Pendravik::StartRoutine(std::shared_ptr<Pendravik> self) {
    engine::Engine& engine = self->deps_.engine;
    adapters::IPendravikJava& java = self->deps_.java;

    // The advertising id, bounded in time: the Java side may never clear its flag.
    try {
        java.DetermineAdvertisingInfo();
        const double deadline = engine.GetTime().RealtimeSinceStartup() + AdvertisingIdTimeout;
        while (java.CheckIdfa()) {
            if (engine.GetTime().RealtimeSinceStartup() >= deadline) {
                engine::Console::LogWarning(
                    fmt::format("Advertising id look-up took more than {0:.0f}s; going on without it",
                                AdvertisingIdTimeout));
                break;
            }
            co_await engine::WaitFrame{};
        }
        // Asked again because the loop also ends on the timeout; then the flag is still set and
        // the id is left as it was.
        if (!java.CheckIdfa())
            self->deviceIDFA_ = java.Idfa();
    } catch (const std::exception& e) {
        engine::Console::LogError(std::string("Advertising id look-up failed: ") + e.what());
    }

    // True only when a configuration was loaded before under another app version. With 1.3.0
    // running, a saved 1.2.0 gives true, while a saved 1.3.0, an empty text or no value gives
    // false.
    const std::optional<std::string>& loadedUnder = self->savedSettings_.remoteConfigLoadedVersion;
    const bool firstConfigLoaded =
        loadedUnder && !loadedUnder->empty() && *loadedUnder != self->ownAppVersion_;
    // The download runs as a routine of its own, so the loop below waits for remote_ to be
    // initialized and not for the download to end.
    if (PendravikComponent* component = self->instance_.Get())
        component->StartRoutine(RemoteConfigRoutine(self, firstConfigLoaded));

    while (!self->remote_.Initialized())
        co_await engine::WaitSeconds{ConfigPollInterval};

    self->FinishInitialization();
}

engine::Routine Pendravik::RemoteConfigRoutine(std::shared_ptr<Pendravik> self, bool firstConfigLoaded) {
    // Holds the library while the download is out.
    co_await self->remote_.RemoteConfigRoutine(firstConfigLoaded);
}

// The order matters: the version is settled first because events carry it, Java is initialized
// before the first event, and the state changes before app_start because Send would drop it
// otherwise.
void Pendravik::FinishInitialization() {
    if (!remote_.Version().empty())
        appVersion_ = remote_.Version();
    // This is a reference into savedSettings_, so the comparison and the event must come before
    // the assignment below. A saved 1.4 with 1.5 now in use sends an event carrying 1.4; a first
    // run sends none.
    const std::optional<std::string>& previous = savedSettings_.lastRemoteConfigVersion;
    if (previous && !previous->empty() && *previous != appVersion_)
        Zelvanto::Analytics().TrackEvent(std::make_shared<AppConfigUpdateEvent>(*previous));
    savedSettings_.lastRemoteConfigVersion = appVersion_;
    SaveSettings();

    InitJava();
    currentState_ = State::Initialized;
    SendEvent("app_start", "");
    // Applied after app_start, which therefore still carries the source and campaign from the
    // saved settings.
    if (pendingAttribution_)
        ApplyAttribution();
    // Runs after the attribution, so where both are waiting the conversion data decides source,
    // campaign and creative.
    ApplyConversionData();
    if (PendravikComponent* component = instance_.Get())
        component->StartRoutine(PingRoutine(shared_from_this()));
}

// Also called on the return from a long absence. A failure is only logged, and start-up goes on to
// Initialized all the same.
void Pendravik::InitJava() {
    try {
        deps_.java.Init(deps_.server.AppToken, GameId());
    } catch (const std::exception& e) {
        engine::Console::LogError(std::string("Pendravik Init failed: ") + e.what());
    }
}

// The market configuration may be unavailable and throw; the id is then empty and Java is
// initialized with that.
std::string Pendravik::GameId() const {
    try {
        return Zelvanto::CurrentAppMarketConfig().pendravikGameId;
    } catch (const std::exception& e) {
        engine::Console::LogError(std::string("The studio's game id is unknown: ") + e.what());
        return {};
    }
}

// ---- ping and return to the app ---------------------------------------------------------------

engine::Routine Pendravik::PingRoutine(std::shared_ptr<Pendravik> self) {
    const engine::Time& time = self->deps_.engine.GetTime();
    double last = time.UnscaledTime();
    // The level state as of the last tick. The samples gathered so far belong to it, so a ping
    // reports this state and not the current one.
    bool remembered = self->levelStarted_;
    std::vector<int> samples;
    int ticks = 0;
    self->framesCountFPS_ = 0;
    for (;;) {
        co_await engine::WaitRealSeconds{1.0};
        ++ticks;
        const double now = time.UnscaledTime();
        const double elapsed = now - last;
        // Frames per second over the measured time, cut to a whole number: 119 frames in 2.0
        // seconds give 59. If no time has passed, the sample is 0 and the division is avoided.
        const int sample = elapsed > 0 ? static_cast<int>(self->framesCountFPS_ / elapsed) : 0;
        self->framesCountFPS_ = 0;
        last = now;
        const bool current = self->levelStarted_;
        // A ping goes out as soon as a level starts or ends, or after PingTicks ticks without a
        // change. Outside a level it carries level 0 and stage 0.
        if (current != remembered || ticks >= PingTicks) {
            const PendravikSavedSettings& saved = self->savedSettings_;
            self->SendFPSEvent("ping", remembered ? saved.level : 0, remembered ? saved.stage : 0,
                               JoinSamples(samples));
            samples.clear();
            ticks = 0;
        }
        // A sample from a tick in which the state changed covers both states and is dropped.
        // Without a change it is added after the ping, so the first full ping holds PingTicks - 1
        // samples and the following ones PingTicks.
        if (current == remembered)
            samples.push_back(sample);
        remembered = current;
    }
}

// Whole seconds in UTC, so a change of time zone while the app is away does not alter the measured
// absence.
int64_t Pendravik::UnixNow() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               deps_.engine.WallClock().UtcNow().time_since_epoch())
        .count();
}

void Pendravik::OnLeave() {
    timePause_ = UnixNow();
}

void Pendravik::OnFocusReturned() {
    // Zero means the app has not left yet. An absence of exactly SessionRestartSeconds already
    // counts as a new session; a shorter one sends nothing.
    if (timePause_ > 0 && UnixNow() - timePause_ >= SessionRestartSeconds) {
        InitJava();
        SendEvent("app_start", "");
    }
}

// ---- events -----------------------------------------------------------------------------------

void Pendravik::Send(std::string_view name, int level, int stage, std::string_view context,
                     std::string_view fps) {
    // Events before the end of start-up are lost, not queued. The level and stage methods still
    // save their numbers and set their flags in that case.
    if (currentState_ != State::Initialized)
        return;
    adapters::PendravikJavaEvent e;
    e.eventName = std::string(name);
    e.level = level;
    e.stage = stage;
    e.context = std::string(context);
    e.appVersion = appVersion_;
    e.deviceModel = device_;
    e.deviceId = deviceId_;
    e.advertisingId = deviceIDFA_;
    e.operatingSystem = deviceOS_;
    e.fpsList = std::string(fps);
    e.source = source_;
    e.campaign = campaign_;
    // A failure on the Java side is logged and the event is not sent again; the calling game code
    // carries on.
    try {
        deps_.java.SendEvent(e);
    } catch (const std::exception& error) {
        engine::Console::LogError("Pendravik SendEvent " + e.eventName + " failed: " + error.what());
    }
}

// For events that name no level: they carry the level and stage last saved, which may come from an
// earlier run.
void Pendravik::SendEvent(std::string_view name, std::string_view context) {
    Send(name, savedSettings_.level, savedSettings_.stage, context, {});
}

void Pendravik::SendEvent(std::string_view name, int level, int stage, std::string_view context) {
    Send(name, level, stage, context, {});
}

void Pendravik::SendFPSEvent(std::string_view name, int level, int stage, std::string_view fps) {
    Send(name, level, stage, {}, fps);
}

void Pendravik::LevelStart(int level) {
    Send("level_start", level, 0, {}, {});
    // Saved after the event and kept once the level ends, so later events without a level of their
    // own still refer to it. The flag below is what makes pings report it.
    savedSettings_.level = level;
    SaveSettings();
    levelStarted_ = true;
}

void Pendravik::LevelComplete(int level, std::string_view context) {
    Send("level_complete", level, 0, context, {});
    // Clears the flag but not the saved level; the next tick of PingRoutine sees the change and
    // sends the level's remaining samples.
    levelStarted_ = false;
}

void Pendravik::LevelFail(int level, std::string_view context) {
    Send("level_fail", level, 0, context, {});
    levelStarted_ = false;
}

void Pendravik::StageStart(int level, int stage) {
    Send("stage_start", level, stage, {}, {});
    // Only the stage is saved here; the saved level stays the one given to LevelStart.
    savedSettings_.stage = stage;
    SaveSettings();
    stageStarted_ = true;
}

void Pendravik::StageComplete(int level, int stage, std::string_view context) {
    Send("stage_complete", level, stage, context, {});
    stageStarted_ = false;
}

void Pendravik::StageFail(int level, int stage, std::string_view context) {
    Send("stage_fail", level, stage, context, {});
    stageStarted_ = false;
}

void Pendravik::SendCurrency(std::string_view name, int64_t amount, int64_t total, std::string_view place) {
    // The place is escaped into its JSON: a quote in it must not end the text.
    const std::string placeJson =
        engine::Json(std::string(place)).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    // Doubled braces print as single ones, and placeJson brings its own quotes: 50, 1200 and shop
    // give {"amount":50,"total":1200,"place":"shop"}. Invalid UTF-8 in the place was replaced
    // above, where the default handler would throw.
    SendEvent(name, fmt::format("{{\"amount\":{},\"total\":{},\"place\":{}}}", amount, total, placeJson));
}

void Pendravik::SoftIncome(int64_t amount, int64_t total, std::string_view place) {
    SendCurrency("soft_income", amount, total, place);
}
void Pendravik::SoftOutcome(int64_t amount, int64_t total, std::string_view place) {
    SendCurrency("soft_outcome", amount, total, place);
}
void Pendravik::HardIncome(int64_t amount, int64_t total, std::string_view place) {
    SendCurrency("hard_income", amount, total, place);
}
void Pendravik::HardOutcome(int64_t amount, int64_t total, std::string_view place) {
    SendCurrency("hard_outcome", amount, total, place);
}

// ---- attribution ------------------------------------------------------------------------------

void Pendravik::SendAttribution(std::string_view source, std::string_view campaign, std::string_view creative,
                                std::string_view trackerToken, std::string_view externalDeviceId,
                                std::string_view adGroup) {
    // There is one slot, so a second attribution before the end of start-up replaces the first.
    pendingAttribution_ =
        Attribution{std::string(source),       std::string(campaign),         std::string(creative),
                    std::string(trackerToken), std::string(externalDeviceId), std::string(adGroup)};
    if (currentState_ == State::Initialized)
        ApplyAttribution();
}

// Requires a waiting attribution, which both callers make sure of. The slot is emptied first, so
// each attribution is applied once.
void Pendravik::ApplyAttribution() {
    const Attribution a = std::move(*pendingAttribution_);
    pendingAttribution_.reset();
    source_ = a.source;
    campaign_ = a.campaign;
    creative_ = a.creative;
    tracker_ = a.tracker;
    externalDeviceId_ = a.externalDeviceId;
    sourceAppId_ = a.adGroup;
    savedSettings_.source = source_;
    savedSettings_.campaign = campaign_;
    savedSettings_.creative = creative_;
    savedSettings_.tracker = tracker_;
    savedSettings_.externalDeviceId = externalDeviceId_;
    savedSettings_.sourceAppId = sourceAppId_;
    SaveSettings();
}

void Pendravik::SendConversionData(const std::map<std::string, std::string>& data, std::string_view text) {
    // Unlike the attribution, conversions queue up: each one is applied in order, and the last
    // decides the saved values.
    pendingConversions_.push_back({data, std::string(text)});
    if (currentState_ == State::Initialized)
        ApplyConversionData();
}

void Pendravik::ApplyConversionData() {
    // The list is taken over before the loop, so an entry added while events are being sent cannot
    // disturb the iteration.
    std::vector<ConversionData> pending = std::move(pendingConversions_);
    pendingConversions_.clear();
    for (const ConversionData& c : pending) {
        // Sent before the fields change, so it carries the old source and campaign;
        // conversion_data_saved below carries the new ones.
        SendEvent("conversion_data", c.text);
        // A missing af_status counts as not organic. With media_source net, no campaign and an
        // adset of a1, the result is source net, campaign Unknown and creative a1.
        if (ValueOr(c.data, "af_status", "Unknown") == "Organic") {
            source_ = campaign_ = creative_ = "Organic";
        } else {
            source_ = ValueOr(c.data, "media_source", "Unknown");
            campaign_ = ValueOr(c.data, "campaign", "Unknown");
            creative_ = "Unknown";
            // The first key present wins, even if its value is empty.
            for (const char* key : {"af_adset", "adset", "adset_id"}) {
                if (c.data.contains(key)) {
                    creative_ = c.data.at(key);
                    break;
                }
            }
        }
        savedSettings_.source = source_;
        savedSettings_.campaign = campaign_;
        savedSettings_.creative = creative_;
        SaveSettings();
        SendEvent("conversion_data_saved", engine::WriteJson(savedSettings_));
    }
}

// Changes the source alone; campaign and creative keep their values. Later events carry the new
// source.
void Pendravik::SetUserSource(std::string_view source) {
    source_ = std::string(source);
    savedSettings_.source = source_;
    SaveSettings();
}

// ---- ads, review, texts -----------------------------------------------------------------------

void Pendravik::NoAds() {
    // The member blocks banners and interstitials at once, and the saved flag restores it in the
    // next run through Init.
    noAds_ = true;
    savedSettings_.noads = true;
    SaveSettings();
    Zelvanto::Ads().HideBanner();
}

void Pendravik::ShowBanner() {
    if (!noAds_)
        Zelvanto::Ads().ShowBanner();
}

bool Pendravik::InterstitialAvailable(std::string_view) {
    return !noAds_ && Zelvanto::Ads().IsInterstitialReady();
}

void Pendravik::ShowRatePopup() {
    // The component exists from Init on. The try below is needed because Zelvanto::AppStore throws
    // until the kit's own start-up has ended.
    PendravikComponent* component = instance_.Get();
    if (!component) {
        engine::Console::LogError("Pendravik ShowRatePopup before Init");
        return;
    }
    try {
        Zelvanto::AppStore().ShowRateUsDialog(*component);
    } catch (const std::exception& e) {
        engine::Console::LogError(std::string("Pendravik ShowRatePopup: ") + e.what());
    }
}

std::string Pendravik::GetLocalizedText(std::string_view key) const {
    return localization_.GetLocalizedText(key);
}

std::string Pendravik::GetLocalizedText(std::string_view key, const LocalizedValues& values) const {
    return localization_.GetLocalizedText(key, values);
}

// ---- saved settings ---------------------------------------------------------------------------

void Pendravik::SaveFirstRemoteConfigLoaded() {
    // Stores the app's own version, not the one the remote configuration may have set, because
    // StartRoutine compares it with ownAppVersion_ on the next run.
    savedSettings_.remoteConfigLoadedVersion = ownAppVersion_;
    SaveSettings();
}

// Ends in one of three ways: defaults when the file is missing or unreadable, the whole record
// when it reads cleanly, or a partial record with defaults for the members that did not fit.
void Pendravik::LoadSettings() {
    savedSettings_ = PendravikSavedSettings{};
    engine::IFileService& files = deps_.files;
    if (!files.Exists(SettingsFileName))
        return;
    const engine::FileText read = files.Read(SettingsFileName);
    PendravikSavedSettings loaded;
    // A failed read is turned into a parse error, so it takes the same path as invalid JSON.
    const engine::JsonReadResult result =
        read.Ok() ? engine::ReadJson(read.text, loaded,
                                     {.source = SettingsFileName, .keepPartial = true, .log = false})
                  : engine::JsonReadResult{.parseError = read.status.message, .memberErrors = {}};
    if (!result.parseError.empty()) {
        engine::Console::LogError("Pendravik save file was invalid!");
        // Moved before anything saves, so the next save cannot replace it.
        engine::KeepAside(files, SettingsFileName, deps_.engine.WallClock());
        return;
    }
    savedSettings_ = std::move(loaded);
    if (result.memberErrors.empty())
        return;
    // What did read stays in use (the device id, the bought ad removal); the file as it was is kept
    // aside and the one in place gets what was read.
    engine::Console::LogWarning(
        fmt::format("{}: {}; the other members were read", SettingsFileName, result.Describe()));
    engine::KeepAside(files, SettingsFileName, deps_.engine.WallClock());
    SaveSettings();
}

// Writes the whole record each time. If the write fails, the values in memory stay in use and the
// next save tries again with all of them.
void Pendravik::SaveSettings() {
    const engine::FileStatus status = deps_.files.Write(SettingsFileName, engine::WriteJson(savedSettings_));
    if (!status)
        engine::Console::LogError("Setting save exception: " + status.message);
}

}  // namespace kit
