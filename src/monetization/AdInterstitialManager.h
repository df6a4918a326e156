#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kit {
class IAdsService;
class LevelContext;
}  // namespace kit

namespace game {

// The one road to a rewarded ad: every feature that shows one asks here with its placement.
class AdInterstitialManager {
public:
    // The kit's ads service by default; tests hand in their own.
    AdInterstitialManager() = default;
    explicit AdInterstitialManager(kit::IAdsService& ads) : ads_(&ads) {}

    // Shows a rewarded ad for the placement; the callback runs once, with true only when the reward
    // was earned. Without the kit it runs at once with false.
    void ShowReward(const std::string& placement, std::function<void(bool)> callback);

    // The ads service rewarded ads come from; none while the kit is not there.
    kit::IAdsService* Ads() const;

private:
    // The current level as the kit's ad events name it.
    static std::shared_ptr<kit::LevelContext> LevelContext();

    kit::IAdsService* ads_ = nullptr;
};

}  // namespace game
