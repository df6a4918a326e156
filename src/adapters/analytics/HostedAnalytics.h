#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace adapters {

// One typed parameter of a hosted-analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

enum class ConsentKind { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
std::string_view ConsentKindName(ConsentKind kind);

// Event analytics of the hosted backend. Main thread.
class IHostedAnalytics {
public:
    virtual ~IHostedAnalytics() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetConsent(ConsentKind kind, bool granted) = 0;
};

}  // namespace adapters
