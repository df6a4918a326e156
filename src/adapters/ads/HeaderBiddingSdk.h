#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace adapters {

enum class BidRequestKind { Banner, Video, StaticInterstitial };

// One slot to bid for: a banner or video of a size, or a static interstitial (no size).
struct BidRequestSpec {
    BidRequestKind kind = BidRequestKind::Banner;
    int width = 0;
    int height = 0;
    std::string slotId;
};

struct Bid {
    std::string pricePoint;
    std::string response;  // what the mediation SDK's networks are given
};

struct BidError {
    int code = 0;
    std::string message;
};

// A prepared bid request, bound to the mediation SDK. Answers once, on the main thread.
class IBidRequest {
public:
    virtual ~IBidRequest() = default;
    virtual void LoadAd(std::function<void(const Bid&)> onBid, std::function<void(const BidError&)> onError) = 0;
};

// The header-bidding SDK. Main thread.
class IHeaderBiddingSdk {
public:
    virtual ~IHeaderBiddingSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableLogging(bool on) = 0;
    virtual void EnableTesting(bool on) = 0;
    virtual void SetSupportedRichMediaVersions(const std::vector<std::string>& versions) = 0;
    virtual void UseCustomRichMediaPolicy() = 0;
    // Throws when the request cannot be made.
    virtual std::shared_ptr<IBidRequest> CreateBidRequest(const BidRequestSpec& spec) = 0;
};

}  // namespace adapters
