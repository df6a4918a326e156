#pragma once

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class InvestorExtraRewardPanel;
class InvestorService;

// The investor's offer: the reward for an ad, the claims towards the crystal bonus, and an exit that
// appears a second late so the offer is not dismissed at once. The claim takes taps while an ad is
// ready.
class InvestorPanel : public WindowsWithContent, public IFixedTick {
public:
    static constexpr float kExitDelaySeconds = 1;
    static constexpr float kExitGrowSeconds = 0.3f;

    engine::Handle<engine::Button> ExitButton;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Reward;
    const engine::Sprite* CrystalIcon = nullptr;
    const engine::Sprite* EventIcon = nullptr;
    const engine::Sprite* GoldIcon = nullptr;
    engine::Handle<InvestorExtraRewardPanel> ExtraRewardPanel;
    engine::Handle<engine::Button> ClaimButton;

    using WindowsWithContent::Init;
    void Init(InvestorService& service, CurrencyType currency);
    void FixedTick() override;

protected:
    void Start() override;

private:
    InvestorService* _investorService = nullptr;  // the scene's, which outlives the window
    CurrencyType _currencyType = CurrencyType::Gold;
};

}  // namespace game
