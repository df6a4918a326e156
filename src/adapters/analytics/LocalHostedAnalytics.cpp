/*
 * Appends each event to a local file as one JSON line, together with the user properties and
 * consent choices set before it. Setting a property or a consent only changes a map in memory, so
 * it reaches the file with the next event. One mutex guards both maps and the stream.
 */
#include "adapters/analytics/LocalHostedAnalytics.h"

#include <system_error>

#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"

namespace adapters {

std::string_view ConsentKindName(ConsentKind kind) {
    switch (kind) {
        case ConsentKind::AnalyticsStorage:
            return "analytics_storage";
        case ConsentKind::AdStorage:
            return "ad_storage";
        case ConsentKind::AdUserData:
            return "ad_user_data";
        case ConsentKind::AdPersonalization:
            return "ad_personalization";
    }
    return "unknown";
}

LocalHostedAnalytics::LocalHostedAnalytics(const std::filesystem::path& dataFolder, std::string_view fileName)
    : path_(dataFolder / fileName) {
    // With an error code, a folder that cannot be created does not throw here; the stream then
    // fails to open and LogEvent writes nothing.
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    out_.open(path_, std::ios::app);
    if (!out_)
        engine::Console::LogWarning("Hosted analytics file cannot be opened: " + path_.string());
}

void LocalHostedAnalytics::LogEvent(std::string_view name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    engine::Json line = engine::Json::object();
    line["event"] = std::string(name);
    engine::Json params = engine::Json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    line["params"] = std::move(params);
    std::lock_guard lock(mutex_);
    line["user_properties"] = userProperties_;
    // The key is absent until the first SetConsent, which tells "never asked" from "refused".
    if (!consent_.empty())
        line["consent"] = consent_;
    if (out_) {
        // Indent -1 keeps the record on one line, and invalid UTF-8 is replaced where the default
        // handler would throw.
        out_ << line.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << '\n';
        out_.flush();
    }
}

void LocalHostedAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    userProperties_[std::string(name)] = std::string(value);
}

void LocalHostedAnalytics::SetConsent(ConsentKind kind, bool granted) {
    std::lock_guard lock(mutex_);
    consent_[std::string(ConsentKindName(kind))] = granted;
}

std::map<std::string, std::string> LocalHostedAnalytics::UserProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

}  // namespace adapters
