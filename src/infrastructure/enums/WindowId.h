/*
 * Lists the windows of the level and the arena in one unbroken run, from WinPopup at 0 to
 * BuilderIconWidget at 75, so a single key type serves both worlds.
 */
#pragma once

#include "engine/data/Enum.h"

namespace game {

// A window: the key of its DataWindow record. CloseLastWindow and CloseAll never touch HUD.
// clang-format off
#define ANVIL_WINDOW_ID(X) \
    X(WinPopup, 0) X(LosePopup) X(PausePopup) X(SettingsPopup) X(MenuPopup) X(HUD) X(WorkshopPanel) \
    X(OrderInfoWidget) X(BuyWorkshopPanel) X(TimerWidget) X(UpgradeWorkshopPanel) X(IncomePanel) \
    X(OrderMoneyWidget) X(UpgradePanel) X(WardrobePopup) X(ItemInfoPanel) X(RenovatePanel) \
    X(UpgradeArrowWidget) X(WorkshopBonusWidget) X(OpenPopup) X(TutorialPanel) X(TotalBoostPanel) \
    X(ItemUpgradePopup) X(SkillPanel) X(SkillUpgradePanel) X(InvestorPanel) X(ItemsRewardsPopup) \
    X(ActiveSkillsPanel) X(FavoriteProductPanel) X(DamageWidget) X(EventPanel) X(EventTaskWidget) \
    X(BattleRenovatePanel) X(WarriorAttackWidget) X(BattleButtonsPanel) X(ShopPopup) X(BoxRarePanel) \
    X(TutorialArrow) X(StarterPackPopup) X(MoneyBoostPanel) X(BoostEffectWidget) X(CraftItemPanel) \
    X(CraftItemInfoPanel) X(EventEnterPanel) X(HardInfoPanel) X(DailyRewardPanel) \
    X(MetaItemUpgradePopup) X(MetaItemInfoPanel) X(MetaStatsInfoPanel) X(StatInfoHelper) \
    X(MetaInventoryPanel) X(MetaAnvilPanel) X(MetaSkillsPanel) X(MetaItemsMergePopup) \
    X(MetaMakeItemPanel) X(MetaUpgradeSkillPanel) X(MetaUpgradeForgeSkillPanel) X(MetaAbilitiesPanel) \
    X(MetaEnemyPanel) X(MetaChestsPanel) X(MetaBlackScreenPanel) X(MetaStarterPackPopup) \
    X(MetaItemsRewardPopup) X(MetaBossVictoryPanel) X(MetaBossDefeatPanel) X(MetaBossLevelPopup) \
    X(MetaBossPanel) X(DebugPanel) X(NoAdsOfferPopup) X(ProfileNamePanel) X(ProfileIconPanel) \
    X(LeaderboardPanel) X(LeaderboardNewLeaguePanel) X(LeaderboardRulesPanel) \
    X(LeaderboardPlayerInfoPanel) X(BuilderIconWidget)
// There is no member for "no window": a zero value means WinPopup, so the absence of a window has
// to be expressed some other way. Only the first entry has an explicit number, so the rest depend
// on their place: HUD is 5, and an entry put in before it would make it 6. New windows belong at
// the end, whatever world they are for, as BuilderIconWidget shows after the leaderboard panels.
ANVIL_ENUM(WindowId, ANVIL_WINDOW_ID)
// clang-format on

}  // namespace game
