/*
 * Checks skills at three depths: one skill record against its step table, the service that puts
 * the records in order, and the two windows where skills are unlocked and upgraded. Progress lives
 * in the saved GeneralData, so a test plants an entry there, acts on the skill or window, and
 * reads the entry back. The window tests share one started level with a wallet, the skills service
 * and a probe display. Entries written straight to the save do not announce themselves, so they
 * are planted before a window opens or are followed by a change of the crystal balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/UIManager.h"
#include "level/IncomeTestSupport.h"
#include "level/skills/DataSkill.h"
#include "level/skills/IUpdateInfo.h"
#include "level/skills/SkillWidget.h"
#include "level/skills/SkillsContent.h"
#include "level/skills/SkillsPanel.h"
#include "level/skills/SkillsService.h"
#include "level/skills/SkillsUpgradePanel.h"
#include "level/wallet/WalletService.h"
#include "support/LevelWindowBindings.h"
#include "support/TempFolder.h"

using game::SkillType;
using game::UIContainerId;
using game::WindowId;

namespace {

game::GeneralData& General() {
    return *game::SaveLoadService::Storage().GeneralData;
}

// Writes the entry straight into the save and replaces an existing one, so nothing is paid and
// Value is not derived from the level. A test that reads Value must pass one that matches the
// level; with the default of 0 just the level means something.
void Own(SkillType skill, int level, float value = 0) {
    General().Skills.InsertOrAssign(skill, game::SkillPersistentData{.Level = level, .Value = value});
}

class SkillRecordTest : public savetest::SaveFixture {};

TEST_F(SkillRecordTest, LevelsReadTheSavedEntryWithinTheStepTable) {
    auto skill = incometest::Make<game::DataSkill>(R"({"Type": "Run", "skillDataType": "Multiplier",
        "skillUpgradesData": [{"Value": 1.5, "Cost": 0}, {"Value": 2, "Cost": 10}, {"Value": 3, "Cost": 25}]})");
    // With no saved entry the skill is locked, and its price matches the Cost of the first step, 0
    // here.
    EXPECT_FALSE(skill->IsUnlocked());
    EXPECT_EQ(skill->Price(), 0);
    // Levels count from 1. Saved level 2 reads the second step as current (2) and the third as
    // next (3, for 25). Saved level 7 has no step and reads as level 3, so the lookup stays inside
    // the table.
    const struct {
        int saved;
        int level;
        float current, next;
        int nextPrice;
        bool max;
    } cases[] = {
        {1, 1, 1.5f, 2, 10, false},
        {2, 2, 2, 3, 25, false},
        {3, 3, 3, 3, 25, true},  // at the maximum: the last step's value and price
        {7, 3, 3, 3, 25, true},  // a saved level beyond the steps reads clamped
    };
    // One skill object serves all the rows while the entry changes under it, so a level or value
    // cached from the first row would fail in the second.
    for (const auto& c : cases) {
        Own(SkillType::Run, c.saved);
        EXPECT_EQ(skill->Level(), c.level) << c.saved;
        EXPECT_FLOAT_EQ(skill->CurrentValue(), c.current) << c.saved;
        EXPECT_FLOAT_EQ(skill->NextValue(), c.next) << c.saved;
        EXPECT_EQ(skill->NextLevelPrice(), c.nextPrice) << c.saved;
        EXPECT_EQ(skill->IsMaxLevel(), c.max) << c.saved;
    }
    // At the maximum an upgrade changes nothing.
    Own(SkillType::Run, 3, 3);
    skill->Upgrade();
    EXPECT_EQ(General().Skills.Find(SkillType::Run)->Level, 3);
    // An upgrade moves the level and copies the new step's value into the entry: level 1 with 1.5
    // becomes level 2 with 2. The step costs 10, yet no wallet takes part here; payment is covered
    // by the window tests.
    Own(SkillType::Run, 1, 1.5f);
    skill->Upgrade();
    EXPECT_EQ(General().Skills.Find(SkillType::Run)->Level, 2);
    EXPECT_FLOAT_EQ(General().Skills.Find(SkillType::Run)->Value, 2);

    // With a single step, the unlock lands on level 1 of 1, so the skill is at its maximum
    // straight away.
    auto single = incometest::Make<game::DataSkill>(
        R"({"Type": "Bedtime", "skillUpgradesData": [{"Value": 1.2, "Cost": 5}]})");
    single->Unlock();
    EXPECT_TRUE(single->IsMaxLevel());
    EXPECT_FLOAT_EQ(General().Skills.Find(SkillType::Bedtime)->Value, 1.2f);
    // Unlocking again keeps the entry.
    General().Skills.Find(SkillType::Bedtime)->Value = 9;
    // 9 belongs to no step, so an unlock that rewrote the entry from the table would show as 1.2.
    single->Unlock();
    EXPECT_FLOAT_EQ(General().Skills.Find(SkillType::Bedtime)->Value, 9);
}

TEST_F(SkillRecordTest, ValuesShowAsTheirDataTypeSays) {
    const struct {
        const char* type;
        float value;
        std::string text;
    } cases[] = {{"Multiplier", 1.5f, "x1.5"}, {"Percent", 10, "10%"}, {"Money", 100, "<sprite=0>100"}};
    for (const auto& c : cases) {
        // The JSON holds neither a skill type nor steps, so the text can depend on just the data
        // type and the number passed in.
        auto skill =
            incometest::Make<game::DataSkill>(std::string(R"({"skillDataType": ")") + c.type + "\"}");
        EXPECT_EQ(skill->FormatValue(c.value), c.text) << c.type;
    }
}

// The manifest starts with Run, but Run is expected last, so neither the manifest's order nor the
// order of writing can pass for the type order. Skill types without a record do not appear in the
// list.
TEST_F(SkillRecordTest, TheServiceListsTheSkillsThatHaveRecordsInTypeOrder) {
    testsupport::TempFolder dir;
    dir.Write("UIRoot.template.json", R"({"name": "UIRoot", "components": [{"type": "Canvas"}]})");
    dir.Write("StaticData/Skills/_manifest.json", R"(["Run", "Kind_Heart", "Ad_Value"])");
    for (const char* type : {"Run", "Kind_Heart", "Ad_Value"})
        dir.Write(std::string("StaticData/Skills/") + type + ".json",
                  std::string(R"({"$type": "DataSkill", "Type": ")") + type +
                      R"(", "skillUpgradesData": [{"Value": 1}]})");
    // Locals are destroyed in reverse order: the container goes before the instantiator, the store
    // and the engine that the bindings below are given, and the temporary folder goes last.
    engine::ContentRegistry registry;
    game::RegisterGameContent(registry);
    engine::Engine engine;
    engine::ResourceStore store(dir.Path(), registry);
    engine::TemplateInstantiator instantiator(engine, store);
    engine::Container container(engine);
    game::DataScene data;
    engine::Context& level = container.CreateContext("Level");
    testsupport::BindLevelWindows(level, engine, store, instantiator, data);
    level.Bind<game::SkillsService>().Construct<game::StaticDataService, game::UIManager>();
    level.Start();
    auto& service = level.Resolve<game::SkillsService>();
    service.Init();
    // A second Init must not append the records again; the list compared below still has three
    // entries.
    service.Init();
    std::vector<SkillType> types;
    for (const game::DataSkill* skill : service.DataSkills())
        types.push_back(skill->Type);
    EXPECT_EQ(types, (std::vector<SkillType>{SkillType::Kind_Heart, SkillType::Ad_Value, SkillType::Run}));
}

// A display that counts its refreshes.
class ProbeDisplay : public engine::Component, public game::IUpdateInfo {
public:
    void UpdateInfo() override { ++updates; }
    int updates = 0;
};

// The skills window and the upgrade window over the game's own skills and templates.
class SkillsPanelTest : public incometest::LevelUiFixture {
protected:
    // Both services are bound before the level starts. Init then loads the skills, which the tests
    // reach by index, and the probe is registered last, ahead of the first unlock or upgrade.
    SkillsPanelTest() {
        level.Bind<game::WalletService>();
        level.Bind<game::SkillsService>().Construct<game::StaticDataService, game::UIManager>();
        StartLevel();
        Service().Init();
        probe = &engine.CreateObject("Probe").AddComponent<ProbeDisplay>();
        Service().AddUpdateComponent(*probe);
    }

    game::SkillsService& Service() { return level.Resolve<game::SkillsService>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    // Two frames run before the panel is handed out, so a test reads cards and buttons that the
    // engine has already stepped.
    game::SkillsPanel& OpenPanel() {
        auto* panel = Ui().CreateWindow<game::SkillsPanel>(WindowId::SkillPanel, UIContainerId::None);
        EXPECT_NE(panel, nullptr);
        Frames(2);
        return *panel;
    }
    static std::string Text(const game::ButtonWithText* button) {
        return button && button->TextMesh() ? button->TextMesh()->GetText() : "<none>";
    }
    static std::string CardText(const game::SkillsPanel& panel, size_t i) {
        return Text(panel.SkillWidgets()[i].Get()->Button.Get());
    }
    // An empty handle counts as not shown, so a negative check also passes when the object does
    // not exist. It looks at the object's own flag and not at its parents.
    static bool Shown(const engine::Handle<engine::GameObject>& o) {
        return o.Get() && o.Get()->ActiveSelf();
    }

    // The engine's "Probe" object holds the component, so this pointer must not be deleted and is
    // valid just as long as that object.
    ProbeDisplay* probe = nullptr;
};

TEST_F(SkillsPanelTest, TheFirstSkillIsFreeAndTheNextWaitsForItsCrystals) {
    game::SkillsPanel& panel = OpenPanel();
    ASSERT_EQ(panel.SkillWidgets().size(), 12u);
    EXPECT_EQ(panel.SkillWidgets()[0].Get()->GetGameObject().Name(), "Skill_Kind_Heart");
    EXPECT_TRUE(Shown(panel.SkillWidgets()[0].Get()->Question));
    EXPECT_EQ(Text(panel.UnlockButton()), "<sprite=1>Free");
    EXPECT_TRUE(panel.UnlockButton()->IsInteractable());
    int crystalEvents = 0;
    auto sub = Wallet().CrystalChanged().Subscribe([&](int) { ++crystalEvents; });

    panel.Unlock();
    EXPECT_EQ(General().Skills.Find(SkillType::Kind_Heart)->Value, 10);
    EXPECT_EQ(Wallet().CurrentCrystal(), 0);
    // The free unlock raises the event once even though the balance stays at 0.
    EXPECT_EQ(crystalEvents, 1);
    EXPECT_EQ(probe->updates, 1);
    EXPECT_FALSE(Shown(panel.SkillWidgets()[0].Get()->Question));
    EXPECT_EQ(CardText(panel, 0), "Lvl. 1");
    EXPECT_EQ(Text(panel.UnlockButton()), "<sprite=1>10");
    EXPECT_FALSE(panel.UnlockButton()->IsInteractable());

    // Short of crystals, a tap that got through unlocks nothing.
    panel.Unlock();
    EXPECT_FALSE(General().Skills.Contains(SkillType::Favorite_Product));
    // 12 covers the price of 10, and the open panel reacts to the new balance without being
    // reopened.
    Wallet().SetCurrentCrystal(12);
    EXPECT_TRUE(panel.UnlockButton()->IsInteractable());
    panel.Unlock();
    panel.Unlock();  // a double tap: the next costs 15
    EXPECT_TRUE(General().Skills.Contains(SkillType::Favorite_Product));
    EXPECT_FALSE(General().Skills.Contains(SkillType::Ad_Value));
    // The first tap takes 10 of the 12. The 2 left do not cover 15, so the second tap changes
    // nothing.
    EXPECT_EQ(Wallet().CurrentCrystal(), 2);
}

TEST_F(SkillsPanelTest, UnlockingTakesTheFirstLockedCardOfAnySave) {
    // The save has gaps: the third skill and Run are owned while the first two are not. The panel
    // has to offer the first locked card, not the one after the last owned.
    Own(SkillType::Ad_Value, 1, 1.25f);
    Own(SkillType::Run, 1, 1.1f);
    game::SkillsPanel& panel = OpenPanel();
    EXPECT_EQ(Text(panel.UnlockButton()), "<sprite=1>Free");
    panel.Unlock();
    EXPECT_TRUE(General().Skills.Contains(SkillType::Kind_Heart));
    EXPECT_EQ(Text(panel.UnlockButton()), "<sprite=1>10");  // Favorite_Product's price

    // TryAdd keeps the entries that exist and fills in the rest, which leaves no locked card. The
    // new balance set next gives the panel its cue to look again.
    for (SkillType type : engine::EnumValues<SkillType>())
        General().Skills.TryAdd(type, game::SkillPersistentData{});
    Wallet().SetCurrentCrystal(1000);
    EXPECT_FALSE(Shown(panel.Bottom));
    EXPECT_FALSE(panel.UnlockButton()->IsInteractable());
    // With 1000 crystals in hand, a lack of money cannot be the reason that the tap does nothing.
    const size_t owned = General().Skills.Count();
    panel.Unlock();
    EXPECT_EQ(General().Skills.Count(), owned);
    EXPECT_EQ(Wallet().CurrentCrystal(), 1000);
}

TEST_F(SkillsPanelTest, TheUpgradeWindowShowsTheNextValueAndStopsAtTheMaximum) {
    Own(SkillType::Ad_Value, 1, 1.25f);
    // The service lists skills in type order, which puts Ad_Value at index 2; the assertion stops
    // the test if that order changes.
    const game::DataSkill& skill = *Service().DataSkills()[2];
    ASSERT_EQ(skill.Type, SkillType::Ad_Value);
    Service().CreateWindow(skill);
    auto* panel = Ui().GetWindow<game::SkillsUpgradePanel>(WindowId::SkillUpgradePanel);
    ASSERT_NE(panel, nullptr);
    Frames(2);
    EXPECT_EQ(panel->NameText.Get()->GetText(), "Ad Value");
    EXPECT_EQ(panel->MainDescription.Get()->GetText(), "The ad boost multiplies gold x1.25 more");
    EXPECT_EQ(panel->UpgradeValueText.Get()->GetText(), "x1.25 > <color=#03D23D>x1.5</color>");
    EXPECT_EQ(Text(panel->UpgradeButton()), "<sprite=1>30");
    EXPECT_FALSE(panel->UpgradeButton()->IsInteractable());
    EXPECT_EQ(Text(panel->Widget.Get()->Button.Get()), "Lvl. 1");

    panel->Upgrade();  // short of crystals
    EXPECT_EQ(General().Skills.Find(SkillType::Ad_Value)->Level, 1);
    Wallet().SetCurrentCrystal(100);
    panel->Upgrade();
    panel->Upgrade();
    // The first upgrade costs 30 and the second 60, so 100 crystals leave 10.
    EXPECT_EQ(Wallet().CurrentCrystal(), 10);
    // Two paid upgrades give two refreshes. The refused upgrade and the change of balance add
    // none.
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(General().Skills.Find(SkillType::Ad_Value)->Value, 2);
    // At the maximum there is no next value, so the arrow and the coloured part disappear from the
    // text.
    EXPECT_EQ(panel->UpgradeValueText.Get()->GetText(), "x2");
    EXPECT_FALSE(Shown(panel->Bottom));
    EXPECT_EQ(Text(panel->Widget.Get()->Button.Get()), "MAX");
    panel->Upgrade();
    EXPECT_EQ(Wallet().CurrentCrystal(), 10);
    EXPECT_EQ(General().Skills.Find(SkillType::Ad_Value)->Level, 3);
}

}  // namespace
