/*
 * Records calls as JSON lines in a file and answers queries from values held in memory. The owner
 * sets the device id, the attribution and the enabled override; Start stores the configuration
 * whose callbacks later reports use. One mutex guards this state and the stream. Methods copy what
 * they need under the lock and release it before writing or calling back, since the mutex is not
 * recursive and a callback may call in again.
 */
#include "adapters/attribution/LocalAttributionSdk.h"

#include <system_error>

#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"

namespace adapters {

LocalAttributionSdk::LocalAttributionSdk(engine::OutsideOperations& outside,
                                         const std::filesystem::path& dataFolder, std::string_view fileName)
    : path_(dataFolder / fileName), worker_(outside) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    out_.open(path_, std::ios::app);
    if (!out_)
        engine::Console::LogWarning("Attribution file cannot be opened: " + path_.string());
}

// Takes the mutex itself, so a caller that already holds it would deadlock. Flushing after each
// line makes the record readable while the program still runs.
void LocalAttributionSdk::Write(const std::string& line) {
    std::lock_guard lock(mutex_);
    if (out_) {
        out_ << line << '\n';
        out_.flush();
    }
}

// Without the worker the answer runs before this returns, so a caller of GetAdid or GetAttribution
// can get its callback inside its own call.
void LocalAttributionSdk::Answer(std::function<void()> answer) {
    if (!answerOnWorker_) {
        answer();
        return;
    }
    worker_.Run(std::move(answer));
}

// A repeated key is kept as a second entry, in call order. TrackEvent does not merge these
// parameters into its own line; they appear in the file only as the lines written here.
void LocalAttributionSdk::AddGlobalCallbackParameter(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(mutex_);
        globals_.emplace_back(std::string(key), std::string(value));
    }
    engine::Json line = {{"global_parameter", std::string(key)}, {"value", std::string(value)}};
    Write(line.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void LocalAttributionSdk::Start(AttributionConfig config) {
    // Built before the configuration is moved away below; afterwards its strings could no longer
    // be relied on.
    engine::Json line = {{"start", config.appToken.empty() ? "" : "token set"},
                         {"environment", config.environment}};
    {
        std::lock_guard lock(mutex_);
        config_ = std::move(config);
    }
    // The token is a credential: the file only says whether one was given.
    Write(line.dump());
}

bool LocalAttributionSdk::Started() const {
    std::lock_guard lock(mutex_);
    return config_.has_value();
}

std::vector<std::pair<std::string, std::string>> LocalAttributionSdk::GlobalCallbackParameters() const {
    std::lock_guard lock(mutex_);
    return globals_;
}

void LocalAttributionSdk::GetAdid(std::function<void(std::string)> answer) {
    std::string adid;
    {
        std::lock_guard lock(mutex_);
        adid = adid_;
    }
    // The lambda owns a copy of the id, so a SetAdid made while the answer is waiting does not
    // change it.
    Answer([answer = std::move(answer), adid] { answer(adid); });
}

void LocalAttributionSdk::IsEnabled(std::function<void(bool)> answer) {
    bool enabled;
    {
        std::lock_guard lock(mutex_);
        // An override wins over everything. Without one, starting with an empty token still gives
        // false; an override of true gives true even before Start.
        enabled = enabledOverride_.value_or(config_.has_value() && !config_->appToken.empty());
    }
    // The query is answered on the asking thread; only the SDK's own reports may come from elsewhere.
    answer(enabled);
}

void LocalAttributionSdk::GetAttribution(std::function<void(std::optional<Attribution>)> answer) {
    std::optional<Attribution> attribution;
    {
        std::lock_guard lock(mutex_);
        attribution = attribution_;
    }
    Answer([answer = std::move(answer), attribution] { answer(attribution); });
}

void LocalAttributionSdk::TrackEvent(const AttributionEvent& event) {
    engine::Json params = engine::Json::object();
    // Parameters become an object, so of two with the same key only the later one is written.
    for (const auto& [k, v] : event.callbackParameters)
        params[k] = v;
    engine::Json line = {{"event", event.token}, {"callback_parameters", params}};
    Write(line.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void LocalAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& r) {
    engine::Json line = {{"ad_revenue", r.source}, {"revenue", r.revenue}, {"currency", r.currency},
                         {"network", r.network},   {"ad_unit", r.adUnit},  {"placement", r.placement}};
    Write(line.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void LocalAttributionSdk::SetAdid(std::string adid) {
    std::lock_guard lock(mutex_);
    adid_ = std::move(adid);
}

// Changes only what GetAttribution returns, and none clears it. The started configuration hears
// nothing; ChangeAttribution is the call that notifies it.
void LocalAttributionSdk::SetAttribution(std::optional<Attribution> attribution) {
    std::lock_guard lock(mutex_);
    attribution_ = std::move(attribution);
}

void LocalAttributionSdk::ChangeAttribution(Attribution attribution) {
    std::function<void(const Attribution&)> callback;
    {
        std::lock_guard lock(mutex_);
        // Stored even before Start, when there is no callback to tell, so a later GetAttribution
        // still finds it.
        attribution_ = attribution;
        if (config_)
            callback = config_->onAttributionChanged;
    }
    if (callback)
        Answer([callback, attribution] { callback(attribution); });
}

// The id goes only to the callback; GetAdid keeps returning what SetAdid stored.
void LocalAttributionSdk::ReportSessionSuccess(std::string adid) {
    std::function<void(const AttributionSessionSuccess&)> callback;
    {
        std::lock_guard lock(mutex_);
        if (config_)
            callback = config_->onSessionSuccess;
    }
    // The callback was copied under the lock, so a second Start cannot replace it while this
    // report is waiting.
    if (callback)
        Answer([callback, adid] { callback(AttributionSessionSuccess{adid}); });
}

void LocalAttributionSdk::SetEnabledOverride(std::optional<bool> enabled) {
    std::lock_guard lock(mutex_);
    enabledOverride_ = enabled;
}

}  // namespace adapters
