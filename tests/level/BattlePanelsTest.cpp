/*
 * Drives two pieces of battle interface through a running engine: the pair of buttons that carry
 * the camera between the shop and the battle area, and the renovate window that unlocks when the
 * boss dies. Each test places enemies through the fixture, builds the panel on the same level
 * context, and steps frames so that the panel can react. The checks then read what a player would
 * see: which button is active, the button's text and color, and the chosen sprite. Camera height
 * and angle stay fixed, and only its z position decides which button shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "level/BattleTestSupport.h"
#include "level/battle/BattleButtonsPanel.h"
#include "level/battle/BattleRenovatePanel.h"
#include "level/battle/Boss.h"
#include "level/renovation/RenovateRecords.h"

namespace {

using game::UIContainerId;
using game::WindowId;

class BattlePanelsTest : public battletest::BattleFixture {
protected:
    // The panel as the battle level's interface holds it: a scene object with its two buttons.
    game::BattleButtonsPanel& MakeButtonsPanel() {
        // The callback runs inside Instantiate, so this pointer is set by the time the function
        // returns. Both buttons are assigned there too, before the frames in which the panel first
        // uses them.
        game::BattleButtonsPanel* made = nullptr;
        level.Instantiate("BattleButtonsPanel", [&](engine::GameObject& o) {
            made = &o.AddComponent<game::BattleButtonsPanel>();
            made->BattleButton = &engine.CreateObject("BattleButton", &o).AddComponent<engine::Button>();
            made->BaseButton = &engine.CreateObject("BaseButton", &o).AddComponent<engine::Button>();
        });
        Frames(2);
        return *made;
    }
    static bool Shown(const engine::Handle<engine::Button>& button) {
        return button->GetGameObject().ActiveSelf();
    }
    game::BattleRenovatePanel& OpenRenovatePanel() {
        // The window is asked for by id and gets two frames to fill its texts and sprites before a
        // test reads them.
        auto* panel =
            Ui().CreateWindow<game::BattleRenovatePanel>(WindowId::BattleRenovatePanel, UIContainerId::None);
        EXPECT_NE(panel, nullptr);
        Frames(2);
        return *panel;
    }
    static std::string ButtonText(const game::BattleRenovatePanel& p) {
        return p.RenovateButton->TextMesh()->GetText();
    }
    static engine::Color ButtonColor(const game::BattleRenovatePanel& p) {
        return p.RenovateButton->TextMesh()->GetColor();
    }
};

TEST_F(BattlePanelsTest, TheBattleButtonShowsAtTheShopAndTheBaseButtonInTheBattleArea) {
    battle.BattleZoneValue = 12;
    AddEnemy("Enemy", {0, 0, 30}, 10);
    game::BattleButtonsPanel& panel = MakeButtonsPanel();
    EXPECT_TRUE(Shown(panel.BattleButton));
    EXPECT_FALSE(Shown(panel.BaseButton));

    // Exactly at the zone value the camera is not in the battle area yet.
    SetCameraZ(12);
    Frames(2);
    EXPECT_TRUE(Shown(panel.BattleButton));

    // The target is 30 - 1.5 - 8 = 20.5, which is past the zone value of 12, so arriving there
    // also swaps the buttons. Half a second is enough for the 0.3 s camera move.
    panel.BattleButton->Click();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(CameraZ(), 30 - 1.5f - 8);
    EXPECT_FALSE(Shown(panel.BattleButton));
    EXPECT_TRUE(Shown(panel.BaseButton));

    // The staff spawn at z 2 with the offset of -8 gives -6, which the lower bound raises to -5.
    // That is below 12, so the battle button returns.
    panel.BaseButton->Click();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(CameraZ(), -5);
    EXPECT_TRUE(Shown(panel.BattleButton));
}

TEST_F(BattlePanelsTest, TheRenovateWindowTurnsWhiteAndFollowsTheBossKill) {
    // The records must be in the scene data before the window opens, because its pictures are read
    // from them.
    data.DataRenovate =
        game::RenovateRecords::Load(store, "StaticData/Renovates/Locations/Battle_Location_1");
    // Two points of health make the boss die on the second tap: with no workshop built a tap deals
    // the minimum of 1.
    game::Boss& boss = AddEnemy<game::Boss>("Boss", {0, 0, 40}, 2);
    Frames(1);
    game::BattleRenovatePanel& panel = OpenRenovatePanel();
    EXPECT_EQ(panel.LevelTaskText->GetText(), "Kill Boss!");
    EXPECT_EQ(ButtonText(panel), "Upgrade");
    EXPECT_EQ(ButtonColor(panel), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(panel.RenovateButton->Interactable());
    EXPECT_EQ(panel.SwitchSprites->Image->GetSprite(), panel.SwitchSprites->OffSprite);
    ASSERT_NE(panel.Before->GetSprite(), nullptr) << "the level's renovation pictures";

    // A hit that leaves the boss alive changes nothing; its kill turns the open window white.
    boss.OnClick();
    EXPECT_FALSE(panel.RenovateButton->Interactable());
    // No frame is stepped between this click and the checks, so the open window has to change
    // during the kill itself and not on a later update.
    boss.OnClick();
    EXPECT_EQ(ButtonColor(panel), engine::Color::White());
    EXPECT_TRUE(panel.RenovateButton->Interactable());
    EXPECT_EQ(panel.SwitchSprites->Image->GetSprite(), panel.SwitchSprites->OnSprite);

    // Opened again after the kill, as after a restart, it is white at once.
    panel.Close();
    // The closed window gets a frame to go away before another with the same id is made. The old
    // reference is not used after this point.
    Frames(1);
    game::BattleRenovatePanel& again = OpenRenovatePanel();
    EXPECT_EQ(ButtonColor(again), engine::Color::White());
    EXPECT_TRUE(again.RenovateButton->Interactable());
}

}  // namespace
