/*
 * Collects the parameters of one analytics event, then sends it to the SDK adapter or keeps it in
 * a process-wide queue. Callers start with Handle, chain the methods that append parameters in
 * call order, and finish with LogEvent. The builder itself has no lock, while the ready flag, the
 * queue, the adapter and the language source are shared and guarded by one mutex. Values are read
 * while the event is built, so a queued event keeps the readings of that moment.
 */
#include "kit/analytics/FirebaseEventBuilder.h"

#include <deque>
#include <mutex>
#include <utility>

#include "kit/analytics/IAnalyticsEvent.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/LevelEvents.h"
#include "kit/core/Zelvanto.h"

namespace kit {

namespace {

// State common to all builders; touch the other fields only with the mutex held.
struct HostedQueue {
    std::mutex mutex;
    bool ready = false;
    std::deque<FirebaseEvent> queue;
    std::shared_ptr<adapters::IHostedAnalytics> sdk;
    std::function<std::string()> osLanguage;
};

HostedQueue& Q() {
    // A function-local static is built on first use, with thread-safe construction, so callers
    // need no start-up order.
    static HostedQueue q;
    return q;
}

// Length of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
size_t SequenceLength(unsigned char lead) {
    // The tests run from the highest lead byte down. 0xF5 to 0xFF reach the second test and count
    // as 1, as do continuation bytes and 0xC0 and 0xC1, which start no valid sequence.
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

}  // namespace

std::string FirebaseEventBuilder::CutText(std::string_view text, size_t maxUnits) {
    size_t units = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t len = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence that the end of the text cuts short is walked byte by byte, so i never passes
        // the end.
        if (i + len > text.size())
            len = 1;
        // Outside the basic plane a code point takes two UTF-16 units.
        const size_t needed = len == 4 ? 2 : 1;
        // With maxUnits 100, 99 ASCII letters followed by a four-byte emoji stop here, since 99 +
        // 2 exceeds 100: the result is the 99 letters and the emoji is dropped whole.
        if (units + needed > maxUnits)
            return std::string(text.substr(0, i));
        units += needed;
        i += len;
    }
    return std::string(text);
}

std::string_view FirebaseEventBuilder::EngineLanguageName(std::string_view code) {
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "English"},  {"de", "German"},     {"fr", "French"},  {"es", "Spanish"},
        {"it", "Italian"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"uk", "Ukrainian"},
        {"pl", "Polish"},   {"tr", "Turkish"},    {"nl", "Dutch"},   {"sv", "Swedish"},
        {"ja", "Japanese"}, {"ko", "Korean"},     {"zh", "Chinese"}, {"ar", "Arabic"},
    };
    // "pt-BR" and "pt_BR" both give "pt"; without a separator find_first_of returns npos and the
    // whole code stays. The match is case-sensitive, so "EN" ends as "Unknown".
    const std::string_view base = code.substr(0, code.find_first_of("-_"));
    for (const auto& [c, name] : kNames) {
        if (c == base)
            return name;
    }
    return "Unknown";
}

FirebaseEventBuilder FirebaseEventBuilder::Handle(std::string eventName,
                                                  const std::shared_ptr<IAnalyticsEventExtender>& extender) {
    FirebaseEventBuilder builder(std::move(eventName));
    // The extender receives the builder by value, and the one it returns is what the caller goes
    // on with.
    if (extender)
        return extender->Extend(std::move(builder));
    return builder;
}

bool FirebaseEventBuilder::FirebaseReady() {
    std::lock_guard lock(Q().mutex);
    return Q().ready;
}

// Raising the flag sends nothing by itself: the queue waits for the next LogEvent. Set the SDK
// first, because a LogEvent with the flag up and no SDK discards the queue along with its own
// event.
void FirebaseEventBuilder::SetFirebaseReady(bool ready) {
    std::lock_guard lock(Q().mutex);
    Q().ready = ready;
}

void FirebaseEventBuilder::SetSdk(std::shared_ptr<adapters::IHostedAnalytics> sdk) {
    std::lock_guard lock(Q().mutex);
    Q().sdk = std::move(sdk);
}

std::shared_ptr<adapters::IHostedAnalytics> FirebaseEventBuilder::Sdk() {
    std::lock_guard lock(Q().mutex);
    return Q().sdk;
}

void FirebaseEventBuilder::SetOsLanguageSource(std::function<std::string()> source) {
    std::lock_guard lock(Q().mutex);
    Q().osLanguage = std::move(source);
}

// A copy taken under the lock, so the caller can read it while other threads log.
std::vector<FirebaseEvent> FirebaseEventBuilder::QueuedEvents() {
    std::lock_guard lock(Q().mutex);
    return {Q().queue.begin(), Q().queue.end()};
}

// Waiting events are dropped, not sent.
void FirebaseEventBuilder::ResetStaticState() {
    std::lock_guard lock(Q().mutex);
    Q().ready = false;
    Q().queue.clear();
    Q().sdk.reset();
    Q().osLanguage = nullptr;
}

// The lock stays held through the sends, which keeps the order across threads. The mutex is not
// recursive, so an adapter must not call back into this queue from its own LogEvent.
void FirebaseEventBuilder::LogEvent() {
    HostedQueue& q = Q();
    std::lock_guard lock(q.mutex);
    if (!q.ready) {
        q.queue.push_back(FirebaseEvent{eventName_, parameters_});
        return;
    }
    // Each queued event leaves the queue as it goes, so a failing send cannot send the others twice.
    while (!q.queue.empty()) {
        FirebaseEvent queued = std::move(q.queue.front());
        q.queue.pop_front();
        if (q.sdk)
            q.sdk->LogEvent(queued.Name, queued.Parameters);
    }
    if (q.sdk)
        q.sdk->LogEvent(eventName_, parameters_);
}

// Names are not checked for repeats: adding one twice leaves two entries. Numbers skip the cut
// that text gets here.
FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, std::string_view value) {
    parameters_.push_back({std::move(name), CutText(value)});
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, double value) {
    parameters_.push_back({std::move(name), value});
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, int64_t value) {
    parameters_.push_back({std::move(name), value});
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, bool value) {
    return AddParameter(std::move(name), std::string_view(value ? "true" : "false"));
}

FirebaseEventBuilder& FirebaseEventBuilder::WithGameContext(const GameContext& gameContext) {
    AddParameter("initial_config_version", gameContext.InitialConfigVersion);
    AddParameter("current_config_version", gameContext.CurrentConfigVersion);
    return AddParameter("adjust_id", Zelvanto::Analytics().AdjustAdId());
}

FirebaseEventBuilder& FirebaseEventBuilder::WithSessionContext(const SessionContext& sessionContext) {
    AddParameter("session_id", sessionContext.SessionId);
    AddParameter("session_event_id", sessionContext.SessionEventId);
    return AddParameter("engine_time", static_cast<double>(sessionContext.EngineTime()));
}

FirebaseEventBuilder& FirebaseEventBuilder::WithLevelContext(const LevelContext& levelContext) {
    AddParameter("level_type", levelContext.LevelType);
    AddParameter("level_number", levelContext.LevelNumber);
    return AddParameter("level_name", levelContext.LevelName);
}

FirebaseEventBuilder& FirebaseEventBuilder::WithEngineVersion() {
    return AddParameter("engine_version", EngineVersion);
}

FirebaseEventBuilder& FirebaseEventBuilder::WithLocaleInfo() {
    std::function<std::string()> source;
    {
        // Copied under the lock and called after its release, so a slow source holds up no logging
        // thread and one that logs an event itself cannot deadlock.
        std::lock_guard lock(Q().mutex);
        source = Q().osLanguage;
    }
    std::string os;
    if (source) {
        try {
            os = source();
        } catch (...) {
            // The event goes without the device's language.
        }
    }
    // With no source, or one that threw, os is still empty, which gives "Unknown" as the engine
    // language.
    AddParameter("engine_language", EngineLanguageName(os));
    return AddParameter("os_language", os);
}

FirebaseEventBuilder& FirebaseEventBuilder::ConsentInfo(const std::optional<std::string>& cmpStatus,
                                                        std::string_view attStatus) {
    AddParameter("cmp_status", cmpStatus.value_or(std::string()));
    return AddParameter("att_status", attStatus);
}

// game_type goes out even without a level; only level_num depends on it.
FirebaseEventBuilder& FirebaseEventBuilder::OnLevel(std::optional<int> level) {
    AddParameter("game_type", std::string_view("main"));
    if (level)
        AddParameter("level_num", *level);
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithProgress(const std::optional<LevelProgress>& progress) {
    if (progress)
        AddParameter("move_count", progress->moveCount);
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithFailReason(const std::optional<std::string>& reason) {
    if (reason)
        AddParameter("reason", *reason);
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::LoadTimeInfo(const LoadTimeInfoEvent& timedEvent) {
    return timedEvent.AddLoadTimeInfo(*this);
}

// A null record adds nothing and leaves the chain usable. The country comes from the SDK
// configuration, not from the record.
FirebaseEventBuilder& FirebaseEventBuilder::AdInfo(const MaxSdkAdInfo* adInfo,
                                                   std::string_view creativeReviewId) {
    if (!adInfo)
        return *this;
    AddParameter("country_code", MaxSdkConfiguration::CountryCode);
    AddParameter("network_name", adInfo->NetworkName);
    AddParameter("network_placement", adInfo->NetworkPlacement);
    AddParameter("creative_id", adInfo->CreativeIdentifier);
    AddParameter("creative_review_id", creativeReviewId);
    AddParameter("currency", std::string_view("USD"));
    return AddParameter("value", adInfo->Revenue);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdExperiment(const MaxSdkAdInfo* adInfo) {
    if (!adInfo)
        return *this;
    AddParameter("waterfall_name", adInfo->WaterfallName.value_or(std::string()));
    return AddParameter("waterfall_test_name", adInfo->WaterfallTestName.value_or(std::string()));
}

FirebaseEventBuilder& FirebaseEventBuilder::AdRequestId(int requestId) {
    return AddParameter("ad_request_id", requestId);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdLoadTime(double seconds) {
    return AddParameter("ad_load_time", seconds);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdShowTime(double seconds) {
    return AddParameter("ad_show_time", seconds);
}

FirebaseEventBuilder& FirebaseEventBuilder::ADPlatform() {
    return AddParameter("ad_platform", std::string_view("applovinmax"));
}

FirebaseEventBuilder& FirebaseEventBuilder::AdFormat(AdType adType) {
    return AddParameter("ad_format", AdTypeExtensions::AsAdFormatValue(adType));
}

FirebaseEventBuilder& FirebaseEventBuilder::Placement(std::string_view placementId) {
    return AddParameter("placement_id", placementId);
}

}  // namespace kit
