/*
 * Follows a skill level along its whole path: the saved entry, MetaSkillsService, the upgrade
 * window, the wallet and the hero's stats. Tests that need a saved level write it before Open,
 * then open windows through the service and compare the texts shown. The last test leaves the
 * arena out and checks the step table alone, on skills read from inline JSON. Throughout, level 0
 * means locked, and level n takes its value from step n of the skill's table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/data/JsonRecord.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "meta/ArenaTestSupport.h"
#include "meta/skills/MetaDataSkill.h"
#include "meta/skills/MetaSkillWidget.h"
#include "meta/skills/MetaSkillsPanel.h"
#include "meta/skills/MetaSkillsService.h"
#include "meta/skills/MetaSkillsUpgradePanels.h"

namespace {

using game::MetaSkillType;
using game::WindowId;

// The arena skills over the game's own records and windows.
class ArenaSkills : public arenatest::ArenaFixture {
protected:
    // Saved skill levels must be written before this call: once the arena runs, missing entries
    // are added and existing ones are kept.
    void Open() {
        StartArena();
        Enter();
        Frames(2);
    }
    game::MetaSkillsService& Skills() { return arena.Resolve<game::MetaSkillsService>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    // The lookup is dereferenced directly, so the type must be one that the game's records
    // contain.
    const game::MetaDataSkill& Skill(MetaSkillType type) { return *Skills().GetSkillData(type); }
    template <typename T>
    T* Window(WindowId id) {
        return level.Resolve<game::WindowsService>().Get<T>(id);
    }
    // Opens the window through the service and finds it again by id: Forge has a panel of its own,
    // the other types share one. The result is null if no such window is open, so callers assert
    // it first, and cast it down when they need the panel's texts.
    game::MetaSkillsUpgradePanelBase* OpenUpgrade(MetaSkillType type) {
        Skills().CreateWindow(Skill(type));
        Frames(2);
        return Window<game::MetaSkillsUpgradePanelBase>(
            type == MetaSkillType::Forge ? WindowId::MetaUpgradeForgeSkillPanel : WindowId::MetaUpgradeSkillPanel);
    }
    static std::string TextOf(const engine::Text* text) { return text ? text->GetText() : ""; }
    static std::string ButtonText(game::ButtonWithText* button) {
        return button && button->TextMesh() ? button->TextMesh()->GetText() : "";
    }
    game::MetaPlayer* Hero() { return Find<game::MetaPlayer>(); }
};

TEST_F(ArenaSkills, EverySkillGetsItsLockedEntryOnce) {
    // The only entry saved beforehand. Its level 2 and value 10 show that adding the other eight
    // neither overwrites nor duplicates it.
    Saved().Skills[MetaSkillType::Health] = {.Level = 2, .Value = 10};
    Open();
    ASSERT_EQ(Skills().DataSkills().size(), 9u);
    EXPECT_EQ(Saved().Skills.Count(), 9u);
    EXPECT_EQ(Saved().Skills.Find(MetaSkillType::Strength)->Level, 0);
    EXPECT_EQ(Saved().Skills.Find(MetaSkillType::Health)->Level, 2) << "a saved entry stays";
    EXPECT_EQ(Saved().Skills.Find(MetaSkillType::Health)->Value, 10);
}

TEST_F(ArenaSkills, AStrengthUpgradeRaisesTheHerosDamageAtOnceAndRefusesWithoutCrystals) {
    Open();
    // Waits up to a second for the hero and his health to exist, because the baseline damage is
    // read from his stats next.
    ASSERT_TRUE(Until([&] { return Hero() && Hero()->Health(); }, 1));
    const double before = Hero()->Stats.GetStatValue(game::StatType::Damage);
    // 15 crystals cover the first level at 10 and leave 5, too few for the second at 20. The
    // refused upgrade must leave both the crystals and the level as they were.
    Wallet().SetCurrentCrystal(15);
    auto* panel = OpenUpgrade(MetaSkillType::Strength);
    ASSERT_TRUE(panel);
    EXPECT_EQ(ButtonText(panel->UpgradeButton()), "<sprite=1>10");
    ASSERT_TRUE(panel->Upgrade());
    EXPECT_EQ(Wallet().CurrentCrystal(), 5);
    EXPECT_EQ(Skill(MetaSkillType::Strength).Level(), 1);
    // No frame is stepped between the upgrade and this read, so the 10% must already be in the
    // hero's stats.
    EXPECT_DOUBLE_EQ(Hero()->Stats.GetStatValue(game::StatType::Damage), before * 1.1);
    EXPECT_FALSE(panel->Upgrade()) << "the next level costs 20";
    EXPECT_EQ(Wallet().CurrentCrystal(), 5);
    EXPECT_EQ(Skill(MetaSkillType::Strength).Level(), 1);
}

TEST_F(ArenaSkills, TheWindowsTextsFollowTheLevel) {
    // Level 5 is Fireball's last step, so its card reads MAX; Strength has no saved entry, starts
    // at level 0 and reads Open.
    Saved().Skills[MetaSkillType::Fireball] = {.Level = 5, .Value = 200};
    Open();
    // Enough for any price met here, so the refusal at the end of the test can only come from the
    // maximum level.
    Wallet().SetCurrentCrystal(1000);
    auto* skills = arena.Resolve<game::MetaUIManager>().CreateWindow<game::MetaSkillsPanel>(WindowId::MetaSkillsPanel,
                                                                                           game::UIContainerId::None);
    ASSERT_TRUE(skills);
    Frames(2);
    std::map<std::string, std::string> cards;
    for (const auto& card : skills->SkillWidgets())
        cards[card->GetGameObject().Name()] = ButtonText(card->ButtonWithTextHandle.Get());
    // A card that is absent gives an empty string from the map, so it fails the comparison as
    // well.
    EXPECT_EQ(cards["Strength"], "Open");
    EXPECT_EQ(cards["Fireball"], "MAX");

    auto* upgrade = dynamic_cast<game::MetaSkillsUpgradePanel*>(OpenUpgrade(MetaSkillType::Strength));
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(TextOf(upgrade->UpgradeValueText.Get()), "0% > <color=#03D23D>10%</color>");
    EXPECT_EQ(TextOf(upgrade->MainDescription.Get()), "Damage +0%");
    ASSERT_TRUE(upgrade->Upgrade());
    Frames(1);
    for (const auto& card : skills->SkillWidgets()) {
        if (card->GetGameObject().Name() == "Strength") {
            EXPECT_EQ(ButtonText(card->ButtonWithTextHandle.Get()), "Lvl. 1") << "the open window follows the upgrade";
        }
    }
    // Both skills use the same window id. Strength's panel is closed and given two frames to go,
    // so that the next lookup finds Fireball's.
    upgrade->Close();
    Frames(2);
    auto* max = dynamic_cast<game::MetaSkillsUpgradePanel*>(OpenUpgrade(MetaSkillType::Fireball));
    ASSERT_TRUE(max);
    EXPECT_EQ(TextOf(max->UpgradeValueText.Get()), "200%");
    EXPECT_FALSE(max->Bottom->ActiveSelf());
    EXPECT_FALSE(max->Upgrade()) << "nothing above the maximum";
}

TEST(MetaDataSkillTable, LevelsValuesPricesAndFormats) {
    // There is no fixture here to clear the shared storage, so the test does it before and after;
    // otherwise levels could pass between tests.
    game::SaveLoadService::ResetStorage();
    game::MetaDataSkill skill;
    ASSERT_TRUE(engine::ReadJson(R"({"Type": "Forge", "skillDataType": "Multiplier",
        "skillUpgradesData": [{"Value": 1, "Cost": 0}, {"Value": 1.5, "Cost": 0}, {"Value": 2, "Cost": 30}]})",
                                 skill));
    skill.Init();
    // Step 0 is the locked state, so three steps give levels 0 to 2. The next price is the cost of
    // the step above: 0 for step 1, then 30 for step 2.
    EXPECT_FALSE(skill.IsUnlocked());
    EXPECT_EQ(skill.NextLevelPrice(), 0) << "a free first level";
    // Upgrading the data itself raises the level without any payment; no wallet exists in this
    // test.
    skill.Upgrade();
    EXPECT_EQ(skill.Level(), 1);
    EXPECT_EQ(skill.FormatValue(skill.CurrentValue()), "x1.5");
    EXPECT_EQ(skill.NextLevelPrice(), 30);
    skill.Upgrade();
    EXPECT_TRUE(skill.IsMaxLevel());
    // With no step above level 2, the next value and price stay at those of step 2, which are 2
    // and 30.
    EXPECT_EQ(skill.NextValue(), 2) << "the last step's at the top";
    EXPECT_EQ(skill.NextLevelPrice(), 30);

    game::MetaDataSkill single;
    ASSERT_TRUE(engine::ReadJson(R"({"Type": "Free_Gems", "skillDataType": "Money",
        "skillUpgradesData": [{"Value": 3, "Cost": 10}]})",
                                 single));
    single.Init();
    EXPECT_FALSE(single.IsUnlocked());
    EXPECT_TRUE(single.IsMaxLevel()) << "one step: locked and at the top";
    EXPECT_EQ(single.FormatValue(single.CurrentValue()), "<sprite=0>3");
    game::SaveLoadService::ResetStorage();
}

}  // namespace
