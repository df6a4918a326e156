/*
 * Answers bid requests from settings and a random draw instead of an auction. CreateBidRequest
 * hands out a Request, whose LoadAd records the spec with the SDK and schedules one of its two
 * callbacks.
 */
#include "adapters/ads/LocalHeaderBiddingSdk.h"

#include <stdexcept>

#include "adapters/ads/LocalAdTimer.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace adapters {

// A request may outlive its SDK, so it keeps a weak token and checks it before touching sdk_.
class LocalHeaderBiddingSdk::Request : public IBidRequest {
public:
    Request(LocalHeaderBiddingSdk& sdk, BidRequestSpec spec) : sdk_(sdk), life_(sdk.life_), spec_(std::move(spec)) {}

    void LoadAd(std::function<void(const Bid&)> onBid, std::function<void(const BidError&)> onError) override {
        if (!life_.lock())
            return;
        if (sdk_.throwOnLoad)
            throw std::runtime_error("local header bidding: load refused");
        // Recorded before the delay is checked, so requests that never get an answer are listed
        // too.
        sdk_.sent_.push_back(spec_);
        const LocalHeaderBiddingSettings& s = sdk_.settings_;
        if (s.AnswerSeconds < 0)
            return;
        // The callback captures these locals rather than the request, which may be released before
        // the answer comes.
        LocalHeaderBiddingSdk& sdk = sdk_;
        const std::string slot = spec_.slotId;
        RunAfterRealSeconds(sdk.engine_, s.AnswerSeconds, life_, [&sdk, slot, onBid, onError] {
            const double rate = sdk.settings_.BidRate;
            // At a rate of 0.5 a draw of 0.3 bids and 0.7 does not; rates of 1 or more, or 0 or
            // less, skip the draw.
            const bool bids = rate >= 1 || (rate > 0 && sdk.engine_.Random().Value() < rate);
            if (bids)
                onBid(Bid{sdk.settings_.PricePoint, "local-bid:" + slot});
            else
                onError(BidError{204, "No bid"});
        });
    }

private:
    LocalHeaderBiddingSdk& sdk_;
    std::weak_ptr<void> life_;
    BidRequestSpec spec_;
};

LocalHeaderBiddingSdk::LocalHeaderBiddingSdk(engine::Engine& engine, LocalHeaderBiddingSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

std::shared_ptr<IBidRequest> LocalHeaderBiddingSdk::CreateBidRequest(const BidRequestSpec& spec) {
    if (throwOnCreate)
        throw std::runtime_error("local header bidding: request refused");
    if (spec.slotId.empty())
        throw std::invalid_argument("local header bidding: empty slot id");
    return std::make_shared<Request>(*this, spec);
}

}  // namespace adapters
