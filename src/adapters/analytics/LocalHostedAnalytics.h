#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "adapters/analytics/HostedAnalytics.h"

namespace adapters {

// Writes every event as one JSON line ({"event", "params", "user_properties"}) to a file, so that
// a person can read what the game sent. User properties and consent are kept in memory and go with
// each event.
class LocalHostedAnalytics : public IHostedAnalytics {
public:
    static constexpr std::string_view kDefaultFileName = "analytics/hosted_events.jsonl";

    explicit LocalHostedAnalytics(const std::filesystem::path& dataFolder,
                                  std::string_view fileName = kDefaultFileName);

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetConsent(ConsentKind kind, bool granted) override;

    const std::filesystem::path& FilePath() const { return path_; }
    std::map<std::string, std::string> UserProperties() const;

private:
    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    std::map<std::string, std::string> userProperties_;
    std::map<std::string, bool> consent_;
};

}  // namespace adapters
