/*
 * Drives the arena's windows from start to close: the enemy's stat card, the chest offers, the
 * item popup behind a taken offer, and the black screen that switches worlds. Each test starts the
 * arena and then steps the engine by hand, so animations, click delays and window removal advance
 * only while Frames, Seconds or Tap runs. Windows open through the arena's services but are looked
 * up again by id through the level's WindowsService. Results are read from widget texts and
 * sprites, the battle state, the wallet and the saved storage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "meta/ArenaTestSupport.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "meta/ui/MetaChestsPanel.h"
#include "meta/ui/MetaEnemyPanel.h"
#include "meta/ui/MetaItemRewardPopup.h"
#include "meta/ui/MetaRewardWidget.h"
#include "meta/units/MetaChest.h"

namespace {

using game::WindowId;

// The arena's windows over the game's own templates and records.
class ArenaPanelsTest : public arenatest::ArenaFixture {
protected:
    game::WindowsService& Windows() { return level.Resolve<game::WindowsService>(); }
    template <typename T>
    T* Window(WindowId id) {
        return Windows().Get<T>(id);
    }
    // An unset handle reads as an empty string, so a missing text shows up as a failed comparison.
    static std::string TextOf(const engine::Handle<engine::Text>& text) {
        return text ? text->GetText() : "";
    }
    // A tap and the buttons' click delay.
    void Tap(engine::Button& button) {
        button.Click();
        // 0.15 s is nine frames of 1/60 s, enough for the delayed click to reach its handler
        // before the test looks at the result.
        Seconds(0.15);
    }
};

TEST_F(ArenaPanelsTest, TheEnemyCardComparesTheLevelledEnemyWithTheHero) {
    // Written before the arena starts, so that the enemy is already levelled when the test finds
    // it. The 1 is the single growth step in the figures below.
    Saved().AutoLeveling = 1;
    StartArena();
    Enter();
    Frames(2);
    game::MetaEnemy& enemy = *Find<game::MetaEnemy>();
    Battle().CreateEnemyPanel(enemy);
    auto* card = Window<game::MetaEnemyPanel>(WindowId::MetaEnemyPanel);
    ASSERT_TRUE(card);
    EXPECT_EQ(TextOf(card->Name), "Goblin Raider");

    // The hero's order (Damage, Health, Dexterity) with the enemy's values: 14, 120, 35 grown by 0.6,
    // 0.8 and 0.6 for one step.
    const struct {
        // The fraction is not shown: 14 * 1.6 = 22.4 reads 22, while 120 * 1.8 = 216 and 35 * 1.6
        // = 56 are whole.
        const char* value;
        // The arrow speaks for the hero: Arrow_More stands beside a value he exceeds, Arrow_Less
        // beside one he falls short of.
        const char* arrow;
    } boxes[] = {{"22", "Arrow_More"}, {"216", "Arrow_Less"}, {"56", "Arrow_Less"}};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        const game::StatBoxWidget& box = *card->StatBoxes[i];
        EXPECT_EQ(TextOf(box.Value), boxes[i].value) << i;
        ASSERT_TRUE(box.Arrow->GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(box.Arrow->GetSprite()->name, boxes[i].arrow) << i;
    }
    // Power: 216 + 22.4 + 28 and a tenth of 11 + 11 + 16.5 against the hero's 145: the enemy is stronger.
    EXPECT_EQ(TextOf(card->GeneralStatBox->Value), "270");
    // The sum is 270.25, of which 28 is half of the 56 dexterity. Less is again the hero's side,
    // as his 145 is below it.
    EXPECT_EQ(card->GeneralStatBox->Arrow->GetSprite()->name, "Arrow_Less");

    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Dodge", "11%"}, {"Combo", "11%"}, {"Crit", "16.5%"}};
    for (size_t i = 0; i < card->PropertyLines.size(); ++i) {
        const game::PropertyInfoWidget& line = *card->PropertyLines[i];
        // The loop covers the card's whole set of lines, so those from index 3 on must be
        // inactive; only the first three have texts to compare.
        ASSERT_EQ(line.GetGameObject().ActiveSelf(), i < lines.size())
            << "lines beyond the enemy's are hidden: " << i;
        if (i < lines.size()) {
            EXPECT_EQ(TextOf(line.Name), lines[i].first);
            EXPECT_EQ(TextOf(line.Value), lines[i].second);
        }
    }

    Tap(*card->Button);
    EXPECT_EQ(Battle().CurrentState(), game::MetaStates::Battle);
    // The battle state follows the tap directly, but the card gets another 18 frames to leave
    // before it is looked up.
    Seconds(0.3);
    EXPECT_FALSE(Windows().Has(WindowId::MetaEnemyPanel));
}

TEST_F(ArenaPanelsTest, AChestIsTakenOnceAndItsPopupClosesIntoTheEndStep) {
    StartArena();
    Enter();
    auto* panel = arena.Resolve<game::MetaUIManager>().CreateWindow<game::MetaChestsPanel>(
        WindowId::MetaChestsPanel, game::UIContainerId::None);
    ASSERT_TRUE(panel);
    panel->Init();
    ASSERT_EQ(panel->ChestWidgets.size(), 3u);
    game::MetaChestWidget& small = *panel->ChestWidgets[0];
    game::MetaChestWidget& ad = *panel->ChestWidgets[2];
    ASSERT_TRUE(ad.Chest() && ad.Chest()->UseAds);
    EXPECT_FALSE(ad.Button->Interactable()) << "no rewarded ad is ready";
    EXPECT_TRUE(small.Button->Interactable());
    // The chest reward shows how many items its chest draws.
    EXPECT_EQ(TextOf(small.RewardWidgets[0]->Value), "2");

    // Taken before the clicks, because the panel closes with the first one and its widgets must
    // not be read after that.
    const auto offer = small.Chest();
    // Two taps within the click delay both arrive; the panel closes with the first.
    small.Button->Click();
    small.Button->Click();
    Seconds(0.15);
    auto* popup = Window<game::MetaItemRewardPopup>(WindowId::MetaItemsRewardPopup);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Chest(), offer);
    Frames(1);
    EXPECT_FALSE(Windows().Has(WindowId::MetaChestsPanel));
    EXPECT_EQ(TextOf(popup->TapText), "Tap to open");
    EXPECT_FALSE(popup->CloseButton->GetGameObject().ActiveSelf());

    // Every card, then all of them, then the close.
    for (int taps = 0; taps < 12 && !popup->ShowsAll(); ++taps) {
        // Each tap gets 42 frames for its reveal. The limit of 12 taps ends the loop if the popup
        // never shows everything, and the assertion after it then fails.
        popup->TapButton->Click();
        Seconds(0.7);
    }
    ASSERT_TRUE(popup->ShowsAll());
    EXPECT_EQ(TextOf(popup->TapText), "Tap to exit");
    EXPECT_TRUE(popup->CloseButton->GetGameObject().ActiveSelf());
    // The button that revealed the cards now closes the popup, and that close moves the battle on
    // to End.
    Tap(*popup->TapButton);
    EXPECT_EQ(Battle().CurrentState(), game::MetaStates::End);
    Frames(1);
    EXPECT_FALSE(Windows().Has(WindowId::MetaItemsRewardPopup));
    EXPECT_EQ(Battle().Level()->GetGameObject().GetComponentInChildren<game::MetaChest>(), nullptr)
        << "the chest opened";
}

// The middle offer: its crystals, ingots and gold are paid when its popup opens, its chest's two
// wardrobe items are owned one per tap as they are revealed.
TEST_F(ArenaPanelsTest, ATakenChestPaysItsCurrencyAtOnceAndRevealsItsItemsOnePerTap) {
    StartArena();
    Enter();
    auto* panel = arena.Resolve<game::MetaUIManager>().CreateWindow<game::MetaChestsPanel>(
        WindowId::MetaChestsPanel, game::UIContainerId::None);
    ASSERT_TRUE(panel);
    // The arena crystal rewards' rolls, the small offer's and then the middle one's: 0 holds against
    // a chance of 0, and each pays 4.
    for (int i = 0; i < 2; ++i) {
        // Queued after StartArena and Enter, so that no draw made there can use the numbers up,
        // and before Init, which rolls the offers. Within a pair the chance comes first and the
        // amount second.
        random->PushInt(0);
        random->PushInt(4);
    }
    panel->Init();
    game::MetaChestWidget& middle = *panel->ChestWidgets[1];
    ASSERT_TRUE(middle.Chest());
    // Crystals, ingots, gold and the chest. Only the chest yields cards, which is why the popup
    // holds two items and not four.
    ASSERT_EQ(middle.Chest()->Rewards.size(), 4u);
    auto& wallet = level.Resolve<game::WalletService>();
    // Gold and ingots are compared as differences from here, +50 and +2, while crystals are
    // expected to be exactly 4.
    const double gold = wallet.CurrentMoney();
    const int64_t ingots = wallet.CurrentIngots();
    Tap(*middle.Button);
    auto* popup = Window<game::MetaItemRewardPopup>(WindowId::MetaItemsRewardPopup);
    ASSERT_TRUE(popup);
    Frames(1);
    EXPECT_EQ(wallet.CurrentCrystal(), 4) << "paid before the first card";
    EXPECT_EQ(wallet.CurrentIngots(), ingots + 2);
    EXPECT_DOUBLE_EQ(wallet.CurrentMoney(), gold + 50);
    EXPECT_EQ(popup->Items().size(), 2u);
    // Sums the owned lists over every slot in the save, so an item counts whichever slot it
    // belongs to.
    const auto items = [&] {
        size_t n = 0;
        for (const auto& [slot, list] : game::SaveLoadService::Storage().GeneralData->OpenedItems)
            n += list.size();
        return n;
    };
    EXPECT_EQ(items(), 0u);
    // The first two taps reveal one item each. The third finds nothing left to reveal, so the
    // count must stay at 2.
    for (size_t owned : {1u, 2u, 2u}) {
        popup->TapButton->Click();
        Seconds(0.7);
        EXPECT_EQ(items(), owned);
    }
    EXPECT_EQ(wallet.CurrentCrystal(), 4) << "a card pays nothing more";
}

TEST_F(ArenaPanelsTest, TheBlackScreenRunsItsActionHiddenAndClosesItself) {
    StartArena();
    // Enter is left out here because the panel makes the world switch itself.
    Game().CreateBlackScreenPanel();
    ASSERT_TRUE(Windows().Has(WindowId::MetaBlackScreenPanel));
    // 51 frames, just short of the switch. Six more bring the clock to 0.95 s, and another 36 to
    // 1.55 s, by when the panel has closed.
    Seconds(0.85);
    EXPECT_EQ(game::GameExtensions::CurrentWorldState, game::WorldState::Core);
    Seconds(0.1);
    EXPECT_EQ(game::GameExtensions::CurrentWorldState, game::WorldState::Meta) << "the switch came at 0.9 s";
    Seconds(0.6);
    EXPECT_FALSE(Windows().Has(WindowId::MetaBlackScreenPanel));
}

}  // namespace
