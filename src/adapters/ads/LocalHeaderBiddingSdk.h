#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adapters/ads/HeaderBiddingSdk.h"
#include "adapters/ads/LocalAdsSettings.h"

namespace engine {
class Engine;
}

namespace adapters {

// The header-bidding SDK on this machine: answers each request after AnswerSeconds, with a bid
// for the share BidRate of them and an error for the rest. Main thread.
class LocalHeaderBiddingSdk : public IHeaderBiddingSdk {
public:
    LocalHeaderBiddingSdk(engine::Engine& engine, LocalHeaderBiddingSettings settings);

    void Initialize(const std::string& appId) override { appId_ = appId; }
    void EnableLogging(bool on) override { logging_ = on; }
    void EnableTesting(bool on) override { testing_ = on; }
    void SetSupportedRichMediaVersions(const std::vector<std::string>& versions) override {
        richMediaVersions_ = versions;
    }
    void UseCustomRichMediaPolicy() override { customRichMediaPolicy_ = true; }
    std::shared_ptr<IBidRequest> CreateBidRequest(const BidRequestSpec& spec) override;

    // Hooks for tests and tools.
    LocalHeaderBiddingSettings& Settings() { return settings_; }
    bool throwOnCreate = false;
    bool throwOnLoad = false;
    const std::string& AppId() const { return appId_; }
    bool Logging() const { return logging_; }
    bool Testing() const { return testing_; }
    const std::vector<std::string>& RichMediaVersions() const { return richMediaVersions_; }
    bool CustomRichMediaPolicy() const { return customRichMediaPolicy_; }
    // The requests sent so far, in order.
    const std::vector<BidRequestSpec>& Sent() const { return sent_; }

private:
    class Request;

    engine::Engine& engine_;
    LocalHeaderBiddingSettings settings_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::string appId_;
    bool logging_ = false;
    bool testing_ = false;
    bool customRichMediaPolicy_ = false;
    std::vector<std::string> richMediaVersions_;
    std::vector<BidRequestSpec> sent_;
};

}  // namespace adapters
