/*
 * Lists the guide steps in one unbroken run, from Start at 0 to ShowMetaStarterPackPopup at 47.
 */
#pragma once

#include "engine/data/Enum.h"

namespace game {

// A guide step. The save migration walks the members in this order.
// clang-format off
#define ANVIL_TUTORIAL_TYPE(X) \
    X(Start, 0) X(ShowFirstWorkshop) X(ShowUpgradeButton) X(ShowUpgradeWidget) \
    X(ShowRenovateButtonFirst) X(ShowRenovateButtonSecond) X(ShowRenovateWidget) X(ShowBattleEnemy) \
    X(ShowNewCashier) X(BuyNewCustomer) X(ShowEventButton) X(ShowEventPanelButton) \
    X(ShowActiveSkillTimer) X(ShowActiveSkillPanelSelect) X(ShowFavoriteProductButton) \
    X(ShowActiveSkillPanelStart) X(ShowChestButton) X(ShowChestTap) X(ShowWardrobeButton) \
    X(ShowWardrobeItem) X(ShowWearButton) X(ShowSkillButton) X(ShowSkillBuyButton) \
    X(ShowSkillPanelButton) X(ShowSkillUpgradeButton) X(ShowItemUpgradeButton) X(ShowUpgradeItems) \
    X(AddTutorialItems) X(ShowAppReview) X(ShowBoostButton) X(ShowShopButton) X(ShowShopCardButton) \
    X(ShowLevelSubtask) X(GetLevelSubtaskReward) X(ShowMetaButton) X(ShowMetaBattleButton) \
    X(ShowMetaFightButton) X(ShowMetaForgeButton) X(ShowMetaForgeMakeButton) \
    X(ShowMetaForgeWearButton) X(MetaForgeClose) X(EnableMetaButton) X(EnableEventButton) \
    X(ShowMetaBossButton) X(ShowMetaBossLevelButton) X(ShowMetaBossChallengeButton) \
    X(ShowStarterPackPopup) X(ShowMetaStarterPackPopup)
// There is no member for "no step": a zero value means Start. Position matters twice, for the
// number and for the migration's walk. A step put in after ShowChestTap, 17, would take 18 from
// ShowWardrobeButton and push every later step up by one, while one added at the end moves
// nothing.
ANVIL_ENUM(TutorialType, ANVIL_TUTORIAL_TYPE)
// clang-format on

}  // namespace game
