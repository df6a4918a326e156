#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace adapters {

// What the attribution SDK knows of how the install was acquired.
struct Attribution {
    std::string trackerToken;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::optional<double> costAmount;
    std::string costCurrency;
};

struct AttributionSessionSuccess {
    std::string adid;
};

struct AttributionConfig {
    std::string appToken;
    std::string environment;  // "production" or "sandbox"
    // Both may arrive on the SDK's own thread.
    std::function<void(const Attribution&)> onAttributionChanged;
    std::function<void(const AttributionSessionSuccess&)> onSessionSuccess;
};

struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

// The attribution SDK. Calls from the main thread; answers may arrive on any thread.
class IAttributionSdk {
public:
    static constexpr std::string_view kProduction = "production";

    virtual ~IAttributionSdk() = default;
    virtual void AddGlobalCallbackParameter(std::string_view key, std::string_view value) = 0;
    virtual void Start(AttributionConfig config) = 0;
    virtual void GetAdid(std::function<void(std::string)> answer) = 0;
    virtual void IsEnabled(std::function<void(bool)> answer) = 0;
    // None when no attribution is known.
    virtual void GetAttribution(std::function<void(std::optional<Attribution>)> answer) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace adapters
