#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class InvestorService;
class ReverseTimer;
class WalletService;

// The HUD button of a visit: what it offers, with a ring that drains as the investor's wait runs
// out; a tap opens the offer.
class InvestorButton : public engine::Component {
public:
    engine::Handle<engine::Image> TimerFill;
    engine::Handle<engine::Image> CurrencyIcon;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> RewardCount;
    engine::Handle<engine::Button> Button;
    const engine::Sprite* CrystalIcon = nullptr;
    const engine::Sprite* EventIcon = nullptr;
    const engine::Sprite* GoldIcon = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // Follows the visit's countdown from its time left, which is the full ring.
    void Init(ReverseTimer& timer);
    void UpdateRewardCount();
    float FullTime() const { return fullTime_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void SetFill();

    InvestorService* _investorService = nullptr;  // the scene's, which outlives the HUD
    WalletService* _walletService = nullptr;
    engine::Handle<ReverseTimer> timer_;
    float fullTime_ = 0;
    engine::Subscription updated_;
    engine::Subscription completed_;
    engine::Subscription moneyChanged_;
};

}  // namespace game
