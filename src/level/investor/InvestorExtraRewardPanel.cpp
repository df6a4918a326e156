/*
 * Shows the bonus size, the claims still needed and one lit checkmark per claim already made.
 */
#include "level/investor/InvestorExtraRewardPanel.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"

namespace game {

void InvestorExtraRewardPanel::Init(int adsCrystalRewardCount, int rewardCount) {
    if (engine::Text* count = CrystalCountText.Get())
        count->SetText(std::to_string(adsCrystalRewardCount));
    const int checkmarks = static_cast<int>(Checkmarks.size());
    // The extra 1 is the claim that pays the bonus and has no checkmark: with 4 marks and 1 claim
    // made, 4 more are needed.
    if (engine::Text* description = Description.Get())
        description->SetText(fmt::format("to get gems ({0}) \n watch more videos : {1}",
                                         adsCrystalRewardCount, checkmarks - rewardCount + 1));
    for (int i = 0; i < checkmarks; ++i) {
        if (engine::Image* mark = Checkmarks[static_cast<size_t>(i)].Get())
            mark->GetGameObject().SetActive(i < rewardCount);
    }
}

}  // namespace game
