/*
 * Follows a chest from its roll, through the queue in the save, to the cards that reveal its
 * items, and checks the button, the popup and the information window that show it. The fixtures
 * script the random rolls, the ads and the wall clock, so a test fixes which item comes out and
 * when. Items are rolled when a chest is added and wait in the save; revealing one takes it from
 * there and gives it to the player. That is why many tests look at both the queue and the
 * wardrobe.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/chests/BoxRarePanel.h"
#include "progression/chests/ItemRewardPopup.h"
#include "progression/chests/UIChestButton.h"

namespace {

using game::ChestType;
using game::ItemType;

class ChestsTest : public progressiontest::ProgressionFixture {
protected:
    ChestsTest() { Start(); }

    // A chest giving the items in order: each draw picks the only row and the scripted index.
    std::shared_ptr<game::DataChest> Giving(ChestType type, std::vector<ItemType> items) {
        // The rolls go into one shared script, so chests have to be added in the order they are
        // made here. For two items it holds the draws 0.5 and 0.5 and the indices 0 and 1, which
        // give the items in their listed order.
        for (size_t i = 0; i < items.size(); ++i) {
            rolls->PushFloat(0.5f);
            rolls->PushInt(static_cast<int>(i));
        }
        const int count = static_cast<int>(items.size());
        return Chest(type, count, {Row(100, std::move(items))});
    }
    std::vector<ChestType> QueueTypes() {
        std::vector<ChestType> types;
        for (const auto& chest : General().ItemsReward)
            types.push_back(chest.ChestType());
        return types;
    }
    // Null when the HUD has no chest button element at all.
    game::UIChestButton* Button() {
        engine::RectTransform* element = Ui().GetHUDElement(game::HUDElementId::ChestButton);
        return element ? element->GetGameObject().GetComponentInChildren<game::UIChestButton>(true) : nullptr;
    }
    // Which face the button shows: "free", "plain" or "none".
    std::string Face() {
        // The free face is tested first and wins if both are active. A missing button and one with
        // both faces off give the same "none".
        game::UIChestButton* button = Button();
        if (!button)
            return "none";
        if (button->FreeButton->GetGameObject().ActiveSelf())
            return "free";
        return button->Button->GetGameObject().ActiveSelf() ? "plain" : "none";
    }
    // Adds up the items over all slots, so a second copy of an item counts again.
    size_t Owned() {
        size_t n = 0;
        for (const auto& [slot, items] : Wardrobe().Items())
            n += items.size();
        return n;
    }
};

// Without a ready ad at the start, a poll once a second shows the free chest when one is ready.
class AdPollTest : public progressiontest::ProgressionFixture {
protected:
    AdPollTest() {
        // Has to be set before Start, since the level looks for a ready ad as it starts.
        ads.ready = false;
        Start();
        Seconds(2);
    }
};

TEST_F(AdPollTest, ThePollShowsTheFreeChestOnceAnAdIsReady) {
    // After two seconds without an ad the element does not exist, so its later appearance comes
    // from the poll.
    EXPECT_FALSE(Ui().GetHUDElement(game::HUDElementId::ChestButton));
    ads.ready = true;
    // Longer than the one-second period, so at least one poll falls after the ad became ready.
    Seconds(1.5);
    EXPECT_TRUE(Ui().GetHUDElement(game::HUDElementId::ChestButton));
}

// The poll runs on the app-wide runner but belongs to the level: it must not reach the level's
// services once the level has gone.
TEST_F(AdPollTest, ThePollEndsWithTheLevel) {
    // The level ends before the ad is ready; three seconds then leave room for several polls that
    // would find it.
    container.EndContext(level);
    ads.ready = true;
    Seconds(3);
    EXPECT_TRUE(ads.placements.empty());
}

TEST_F(ChestsTest, ARollPicksARowByWeightThenAnItemOfIt) {
    const auto chest = Chest(ChestType::Small_Box, 3,
                             {Row(70, {ItemType::Cowboy_Hat, ItemType::Citizen_Hat}), Row(30, {ItemType::King_Crown})});
    // T = 100 x the draw: 50 falls in the first row, 80 in the second, 100 past both (the last row).
    for (float draw : {0.5f, 0.8f, 1.0f})
        rolls->PushFloat(draw);
    // The index counts within the row just drawn: 1 in the first row is Citizen_Hat, 0 in the
    // second is King_Crown.
    for (int index : {1, 0, 0})
        rolls->PushInt(index);
    EXPECT_EQ(chest->GetItems(engine.Random()),
              (std::vector<ItemType>{ItemType::Citizen_Hat, ItemType::King_Crown, ItemType::King_Crown}));
}

TEST_F(ChestsTest, TheQueueRunsByChestTypeHighestFirstInArrivalOrderWithinAType) {
    Chests().AddChest(*Giving(ChestType::Small_Box, {ItemType::Cowboy_Hat}));
    Chests().AddChest(*Giving(ChestType::Middle_Box, {ItemType::Citizen_Jacket}));
    Chests().AddChest(*Giving(ChestType::Small_Box, {ItemType::Citizen_Hat}));
    Chests().AddChest(*Giving(ChestType::Big_Box, {ItemType::Blacksmith_Apron}));
    const auto& queue = General().ItemsReward;
    // The order follows the values of the type and not the sizes in the names: Middle_Box comes
    // ahead of Big_Box.
    EXPECT_EQ(QueueTypes(),
              (std::vector<ChestType>{ChestType::Middle_Box, ChestType::Big_Box, ChestType::Small_Box, ChestType::Small_Box}));
    // The two small boxes differ just in their items, which shows that the earlier one stays
    // ahead.
    EXPECT_EQ(queue[2].Items(), std::vector<ItemType>{ItemType::Cowboy_Hat});
    EXPECT_EQ(queue[3].Items(), std::vector<ItemType>{ItemType::Citizen_Hat});
}

TEST_F(ChestsTest, TheFreeChestComesForAnAdAndThenWaitsTenMinutesOfWallClock) {
    Chests().Init();
    EXPECT_EQ(Face(), "free");
    Button()->FreeButton->Click();
    Seconds(0.5);
    ASSERT_EQ(ads.placements, std::vector<std::string>{"free_Chest"});
    // A failed ad must leave the queue empty and start no cooldown, so the free button can be
    // tried again right away.
    ads.Finish(false);
    EXPECT_TRUE(General().ItemsReward.empty()) << "a failed ad changes nothing";
    EXPECT_EQ(General().ChestButtonTime, "");

    Button()->FreeButton->Click();
    Seconds(0.5);
    // The free chest is rolled when the ad succeeds, so its draw has to be scripted before Finish.
    rolls->PushFloat(0.1f);
    ads.Finish(true);
    ASSERT_EQ(General().ItemsReward.size(), 1u);
    // The save keeps the moment the cooldown ends, not the moment the ad was watched.
    EXPECT_EQ(General().ChestButtonTime, "2025-06-01 00:10:00Z");
    Frames(1);
    // With a chest waiting the button opens the queue instead of offering an ad, and its number is
    // the length of the queue.
    EXPECT_EQ(Face(), "plain");
    EXPECT_EQ(Button()->CountText->GetText(), "1");

    // Opened at once: the cooldown hides the free face until ten minutes after the ad.
    Chests().NewChest();
    // Reveals the single item, which removes the chest from the queue.
    ASSERT_NE(Chests().CreateItemWidget(*store.FindTemplate("UI/Widgets/Wardrobe/ItemCard"),
                                        *store.FindTemplate("UI/Widgets/Wardrobe/BlueprintCard"),
                                        Ui().UIRoot()->GetTransform()),
              nullptr);
    Frames(1);
    EXPECT_TRUE(General().ItemsReward.empty());
    EXPECT_EQ(Face(), "none");
    // Almost ten minutes of frames pass while the wall clock stands still, so the cooldown must
    // not end. Moving the wall clock by ten minutes is what brings the free face back.
    Frames(599, 1.0);
    EXPECT_EQ(Face(), "none");
    wallClock->Advance(std::chrono::minutes(10));
    Frames(2, 1.0);
    EXPECT_EQ(Face(), "free");
}

TEST_F(ChestsTest, ACooldownInThePastStartsNoTimerAndWithoutAReadyAdNothingShows) {
    // An end time one minute before the start, as a save from an earlier session would hold.
    game::DateTimeExtensions::SetDateTime(kStart - std::chrono::minutes(1), General().ChestButtonTime);
    Chests().Init();
    EXPECT_FALSE(Chests().CooldownRunning());
    EXPECT_EQ(Face(), "free");
    ads.ready = false;
    // Shows the button again from the current state: no chest in the queue and no ad ready leave
    // nothing to offer.
    Chests().TryShowButton();
    Frames(1);
    EXPECT_EQ(Face(), "none");
}

TEST_F(ChestsTest, WithTheTutorialOnTheButtonWaitsForItsGuideStep) {
    game::GameBootstrap::EnableTutorial = true;
    Chests().AddChest(*Giving(ChestType::Small_Box, {ItemType::Cowboy_Hat}));
    Chests().Init();
    // The tutorial holds back the button but not the chest, which is already in the queue.
    EXPECT_EQ(General().ItemsReward.size(), 1u);
    EXPECT_EQ(Face(), "none");
    // The step is written straight into the save, and a second Init then finds it.
    General().CompleteGuideSteps.push_back(game::TutorialType::ShowChestButton);
    Chests().Init();
    EXPECT_EQ(Face(), "plain");
}

// The chest being opened keeps its unrevealed items in the save: a stop in the middle of an
// opening loses nothing, and the next opening reveals the rest.
TEST_F(ChestsTest, AStopInTheMiddleOfAnOpeningLosesNothing) {
    Chests().AddChest(*Giving(ChestType::Small_Box, {ItemType::Cowboy_Hat, ItemType::Citizen_Hat, ItemType::Citizen_Jacket}));
    const engine::Template& card = *store.FindTemplate("UI/Widgets/Wardrobe/ItemCard");
    engine::Transform& parent = Ui().UIRoot()->GetTransform();
    Chests().NewChest();
    // Reveals Cowboy_Hat, the first item, so the other two are still to come.
    ASSERT_NE(Chests().CreateItemWidget(card, card, parent), nullptr);
    EXPECT_EQ(Chests().ChestItems(), (std::vector<ItemType>{ItemType::Citizen_Hat, ItemType::Citizen_Jacket}));
    // A chest arriving meanwhile queues behind the one being opened, whatever its type.
    Chests().AddChest(*Giving(ChestType::Big_Box, {ItemType::Blacksmith_Apron}));
    // By type Big_Box would go ahead of Small_Box, but the front place belongs to the chest being
    // opened.
    EXPECT_EQ(QueueTypes(), (std::vector<ChestType>{ChestType::Small_Box, ChestType::Big_Box}));
    ASSERT_TRUE(save.Save());

    // Drops the state in memory, so what follows can come just from the saved data.
    game::SaveLoadService::ResetStorage();
    game::SaveLoadService restarted = MakeService();
    restarted.Load();
    const auto& queue = General().ItemsReward;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].Items(), (std::vector<ItemType>{ItemType::Citizen_Hat, ItemType::Citizen_Jacket}));
    // Both hats belong to the head slot, so a single item there shows that the revealed one was
    // given and the waiting one was not.
    ASSERT_EQ(General().OpenedItems[game::ItemContainer::Head].size(), 1u);
}

TEST_F(ChestsTest, AChestThatRolledNothingIsGoneOnceOpened) {
    // A count of 0 draws nothing, so no rolls are scripted for this chest.
    Chests().AddChest(*Chest(ChestType::Small_Box, 0, {Row(100, {ItemType::Cowboy_Hat})}));
    Chests().AddChest(*Giving(ChestType::Small_Box, {ItemType::Cowboy_Hat}));
    ASSERT_EQ(General().ItemsReward.size(), 2u);
    // The empty chest leaves the queue without becoming the open one, so it cannot block the chest
    // behind it. The next call opens that one.
    Chests().NewChest();
    EXPECT_EQ(Chests().DataChest(), nullptr);
    EXPECT_EQ(Chests().QueuedCount(), 1u);
    Chests().NewChest();
    EXPECT_EQ(Chests().ChestItems(), std::vector<ItemType>{ItemType::Cowboy_Hat});
}

TEST_F(ChestsTest, TheListFormRevealsTheFirstItemOfTheList) {
    const engine::Template& card = *store.FindTemplate("UI/Widgets/Wardrobe/ItemCard");
    std::vector<ItemType> items{ItemType::Citizen_Jacket, ItemType::Cowboy_Hat};
    // This form takes the caller's list by reference, removes the revealed item from it and gives
    // it to the player. It works without a queued chest, and an empty list gives no card.
    engine::Transform* made = Chests().CreateItemWidget(card, items, Ui().UIRoot()->GetTransform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(items, std::vector<ItemType>{ItemType::Cowboy_Hat});
    EXPECT_EQ(Owned(), 1u);
    std::vector<ItemType> none;
    EXPECT_EQ(Chests().CreateItemWidget(card, none, Ui().UIRoot()->GetTransform()), nullptr);
}

// Two chests of two items: each tap reveals one item, then shows the chest's items together; the
// second chest ends on the exit, and the next tap closes the popup.
TEST_F(ChestsTest, ThePopupWalksThroughTwoChestsItemByItem) {
    Chests().AddChest(*Giving(ChestType::Small_Box, {ItemType::Cowboy_Hat, ItemType::Citizen_Hat}));
    Chests().AddChest(*Giving(ChestType::Small_Box, {ItemType::Citizen_Jacket, ItemType::Cowboy_Hat}));
    auto* popup = Ui().CreateWindow<game::ItemRewardPopup>(game::WindowId::ItemsRewardsPopup, game::UIContainerId::None);
    ASSERT_NE(popup, nullptr);
    // The popup is destroyed when it closes, so the last check asks the handle and does not touch
    // the pointer.
    engine::Handle<game::ItemRewardPopup> handle(popup);
    Seconds(0.5);
    EXPECT_EQ(popup->TapText->GetText(), "Tap to open");
    struct Step {
        const char* hint;
        size_t owned;
        bool closeShown;
    };
    // The state after each of seven taps. Two reveal the first chest, the third shows its items
    // together, and the fourth moves on to the second chest without revealing, so the count stays
    // at 2. Two more reveal and the last shows the exit. The second Cowboy_Hat is a copy and still
    // brings the count to 4.
    const Step steps[] = {
        {"Tap to open", 1, false},     {"Tap to open", 2, false}, {"Tap to continue", 2, true},
        {"Tap to open", 2, false},     {"Tap to open", 3, false}, {"Tap to open", 4, false},
        {"Tap to exit", 4, true},
    };
    for (const Step& step : steps) {
        popup->TapButton->Click();
        // Gives the popup time to finish its step before the next tap; the number printed on
        // failure is the index of the step.
        Seconds(0.8);
        EXPECT_EQ(popup->TapText->GetText(), step.hint) << &step - steps;
        EXPECT_EQ(Owned(), step.owned) << &step - steps;
        EXPECT_EQ(popup->CloseButton->GetGameObject().ActiveSelf(), step.closeShown) << &step - steps;
    }
    // The queue is empty before the closing tap, so closing the popup loses no item.
    EXPECT_TRUE(General().ItemsReward.empty());
    popup->TapButton->Click();
    Seconds(0.8);
    EXPECT_FALSE(handle.Alive());
}

TEST_F(ChestsTest, TheInformationWindowNamesTheChestAndListsItsChances) {
    auto chest = Chest(ChestType::Middle_Box, 1, {Row(60, {ItemType::Cowboy_Hat}), Row(40, {ItemType::King_Crown})});
    // The blueprint flag decides the kind of row: this one has to be made as the blueprint widget,
    // while the first stays plain.
    chest->Properties[1].isBlueprint = true;
    chest->Properties[1].Type = game::RarityType::Legendary;
    for (const bool arena : {false, true}) {
        auto* panel = Ui().CreateWindow<game::BoxRarePanel>(game::WindowId::BoxRarePanel, game::UIContainerId::None);
        ASSERT_NE(panel, nullptr);
        // The same chest has another name in the arena, so both are read from one set of data.
        panel->Init(*chest, arena);
        EXPECT_EQ(panel->NameText->GetText(), arena ? "Middle Box" : "Silver Chest");
        auto rows = panel->RowsParent->GetGameObject().GetComponentsInChildren<game::BoxRareWidget>();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0]->ChanceText->GetText(), "60%");
        EXPECT_EQ(rows[1]->RarityText->GetText(), "Legendary");
        EXPECT_NE(dynamic_cast<game::BoxRareBlueprintWidget*>(rows[1]), nullptr);
        // The window is removed and a frame passes, so the second round starts with a new panel
        // and counts no rows of the first.
        Ui().DestroyWindow(game::WindowId::BoxRarePanel);
        Frames(1);
    }
}

}  // namespace
