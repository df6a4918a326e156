/*
 * Tests the wardrobe service, which keeps the player's owned items in step with their saved
 * records while items are added, worn, crafted, upgraded and removed. Tests usually fill the head
 * slot from saved records, act through the service, and then compare the owned list, the save and
 * the events raised. The two lists can differ: an unknown type stays only in the save, and a
 * tutorial item is only owned. The last tests cover another player's items and the boosts that
 * worn items give.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "level/WardrobeTestSupport.h"
#include "level/boosts/Boost.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "support/LogCapture.h"

namespace {

using game::DataItemPtr;
using game::ItemContainer;
using game::ItemType;
using wardrobetest::WardrobeFixture;

class CustomizeServiceTest : public WardrobeFixture {
protected:
    // What the wardrobe raised, in order: "+Cowboy_Hat" worn, "-Cowboy_Hat" taken off, "^" upgraded.
    void Follow() {
        // Makes one handler per sign, so that the three events end up in a single list and their
        // relative order can be checked.
        auto note = [this](const char* sign) {
            return [this, sign](const DataItemPtr& item) {
                events.push_back(sign + engine::EnumToString(item->Type));
            };
        };
        subs += Wardrobe().Weared().Subscribe(note("+"));
        subs += Wardrobe().Removed().Subscribe(note("-"));
        subs += Wardrobe().Upgraded().Subscribe(note("^"));
        // This report goes through a class-wide event and not through the wardrobe, so it is
        // counted apart from the list above.
        subs += game::LeaderboardTaskEvents::OnItemUpdate().Subscribe(
            [this](const game::DataItem&) { ++reports; });
    }

    std::vector<std::string> events;
    int reports = 0;
    // Declared after the list and the counter that the handlers write to, so it is destroyed
    // before them.
    engine::SubscriptionBag subs;
};

TEST_F(CustomizeServiceTest, ASavedItemWithoutARecordIsLeftOutKeptInTheSaveAndNeverRemovedInsteadOfAnother) {
    // The capture has to exist before the items are loaded, because the message about the unknown
    // type appears during loading.
    testsupport::LogCapture log;
    // The save holds four records but only three items come of them, so positions no longer agree:
    // the first citizen hat is owned item 1 and saved record 2.
    OwnHead({Record(ItemType::Cowboy_Hat), Record(ItemType::Rope), Record(ItemType::Citizen_Hat),
             Record(ItemType::Citizen_Hat, false, 2)});
    EXPECT_TRUE(log.Contains("Rope"));
    EXPECT_EQ(OwnedTypes(ItemContainer::Head),
              (std::vector<ItemType>{ItemType::Cowboy_Hat, ItemType::Citizen_Hat, ItemType::Citizen_Hat}));

    const DataItemPtr first = Owned(ItemType::Citizen_Hat, 0);
    const DataItemPtr second = Owned(ItemType::Citizen_Hat, 1);
    // Removing by the owned position would delete the rope's record at index 1. The two citizen
    // hats share a type, so the type alone cannot pick the right record either.
    Wardrobe().RemoveItem(first);
    EXPECT_EQ(SavedTypes(ItemContainer::Head),
              (std::vector<ItemType>{ItemType::Cowboy_Hat, ItemType::Rope, ItemType::Citizen_Hat}));
    EXPECT_EQ(Saved(ItemContainer::Head)[2].Level, 2) << "the other citizen hat's record stays";
    // The removed item keeps a copy of its progress; the save's records stay the items' own.
    EXPECT_EQ(first->Level(), 1);
    // The apron goes to the body slot, while the crown is appended to the head slot as record 3,
    // behind the rope.
    Wardrobe().AddNewItem(ItemType::Blacksmith_Apron, false);
    Wardrobe().AddNewItem(ItemType::King_Crown, false);
    Wardrobe().WearItem(second);
    Wardrobe().WearItem(Owned(ItemType::Blacksmith_Apron));
    // Record 2 now belongs to the second citizen hat. The wear flag must land there despite the
    // rope before it and the removal of its twin.
    EXPECT_TRUE(Saved(ItemContainer::Head)[2].Equppied);
    EXPECT_FALSE(Saved(ItemContainer::Head)[0].Equppied);
    EXPECT_TRUE(Saved(ItemContainer::Body)[0].Equppied);
    EXPECT_TRUE(Saved(ItemContainer::Head)[3].IsBlueprint);
}

TEST_F(CustomizeServiceTest, NewItemsAreSavedButTutorialItemsAndTypesWithoutARecordAreNot) {
    Wardrobe().Init();
    // An item added in the normal way starts as a blueprint at level 1, not as something ready to
    // wear.
    const DataItemPtr crown = Wardrobe().AddNewItem(ItemType::King_Crown, false);
    ASSERT_NE(crown, nullptr);
    EXPECT_TRUE(crown->IsBlueprint());
    EXPECT_EQ(crown->Level(), 1);
    // A tutorial item is handed out and owned like any other, but leaves no record; the saved list
    // below lacks the citizen hat for that reason.
    const DataItemPtr tutorial = Wardrobe().AddNewItem(ItemType::Citizen_Hat, true);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsTutorialItem());
    testsupport::LogCapture log;
    // A type without a record gives null and a log entry naming it, and neither list grows.
    EXPECT_EQ(Wardrobe().AddNewItem(ItemType::Rope, false), nullptr);
    EXPECT_TRUE(log.Contains("Rope"));
    // The debug path makes a plain item at once and skips the blueprint stage. It is saved, so the
    // crown appears twice below.
    const DataItemPtr debug = Wardrobe().AddNewItemDebug(*Wardrobe().GetItem(ItemType::King_Crown));
    EXPECT_FALSE(debug->IsBlueprint());
    EXPECT_EQ(OwnedTypes(ItemContainer::Head),
              (std::vector<ItemType>{ItemType::King_Crown, ItemType::Citizen_Hat, ItemType::King_Crown}));
    EXPECT_EQ(SavedTypes(ItemContainer::Head),
              (std::vector<ItemType>{ItemType::King_Crown, ItemType::King_Crown}));
    EXPECT_TRUE(Saved(ItemContainer::Hand).empty());
}

TEST_F(CustomizeServiceTest, TheRandomItemIsTheFirstTypeOfTheSlotAndRarity) {
    // Where several types share a slot and rarity the first one is returned, so the result can be
    // stated exactly. A pair that no item matches, such as a legendary body item, gives None.
    const struct {
        ItemContainer slot;
        game::RarityType rarity;
        ItemType type;
    } rows[] = {{ItemContainer::Head, game::RarityType::Common, ItemType::Cowboy_Hat},
                {ItemContainer::Head, game::RarityType::Legendary, ItemType::King_Crown},
                {ItemContainer::Hand, game::RarityType::Ultimate, ItemType::Hephaestus_Hammer},
                {ItemContainer::Body, game::RarityType::Legendary, ItemType::None}};
    for (const auto& row : rows)
        EXPECT_EQ(Wardrobe().GetRandomItem(row.slot, row.rarity), row.type) << engine::EnumToString(row.type);
}

TEST_F(CustomizeServiceTest, WearingTakesOffTheSlotFirstAndEveryChangeIsReported) {
    OwnHead(
        {Record(ItemType::Cowboy_Hat), Record(ItemType::Citizen_Hat), Record(ItemType::King_Crown, true)});
    // Subscribed after loading, so the list starts with the first change made by a step.
    Follow();
    const DataItemPtr hat = Owned(ItemType::Cowboy_Hat);
    const DataItemPtr citizen = Owned(ItemType::Citizen_Hat);
    // The steps build on one another: each starts with what the one before left worn, so their
    // order cannot be changed freely.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> raised;
    } steps[] = {
        {"wear", [&] { Wardrobe().WearItem(hat); }, {"+Cowboy_Hat"}},
        {"wear another", [&] { Wardrobe().WearItem(citizen); }, {"-Cowboy_Hat", "+Citizen_Hat"}},
        {"wear it again", [&] { Wardrobe().WearItem(citizen); }, {"-Citizen_Hat", "+Citizen_Hat"}},
        {"take off one not worn", [&] { Wardrobe().TakeOffItem(hat); }, {}},
        {"wear a blueprint", [&] { Wardrobe().WearItem(Owned(ItemType::King_Crown)); }, {}},
        {"take off", [&] { Wardrobe().TakeOffItem(citizen); }, {"-Citizen_Hat"}},
    };
    for (const auto& step : steps) {
        // Cleared for each row, so that a step answers only for its own events.
        events.clear();
        reports = 0;
        step.act();
        EXPECT_EQ(events, step.raised) << step.what;
        // A swap raises two events and must be reported twice; a refused step raises none and
        // reports none.
        EXPECT_EQ(reports, static_cast<int>(step.raised.size())) << step.what;
    }
    // The last step took off the only worn item, and the save must agree that nothing is worn.
    for (const game::ItemProgressData& r : Saved(ItemContainer::Head))
        EXPECT_FALSE(r.Equppied);
}

TEST_F(CustomizeServiceTest, ACraftCheckCountsEachOwnedPlainItemOnce) {
    OwnHead({Record(ItemType::Cowboy_Hat), Record(ItemType::Citizen_Hat, true)});
    // The answer has one entry per ingredient, in the same order, with None where no item is left
    // to cover it. One cowboy hat therefore satisfies only the first of two requests.
    const struct {
        std::vector<ItemType> ingredients;
        std::vector<ItemType> found;
    } rows[] = {
        {{ItemType::Cowboy_Hat, ItemType::Cowboy_Hat}, {ItemType::Cowboy_Hat, ItemType::None}},
        // The citizen hat is owned only as a blueprint.
        {{ItemType::Cowboy_Hat, ItemType::Citizen_Hat}, {ItemType::Cowboy_Hat, ItemType::None}},
        {{}, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Wardrobe().CheckCraft(row.ingredients), row.found);
}

TEST_F(CustomizeServiceTest, CraftingUsesOneOwnedPlainItemPerIngredientAndMakesThePlainItem) {
    OwnHead({Record(ItemType::Cowboy_Hat), Record(ItemType::Citizen_Hat), Record(ItemType::Citizen_Hat),
             Record(ItemType::King_Crown, true, 1, 40)});
    // Worn before the events are followed, so the list does not open with "+Cowboy_Hat".
    Wardrobe().WearItem(Owned(ItemType::Cowboy_Hat));
    Follow();
    const DataItemPtr crown = Owned(ItemType::King_Crown);
    // The recipe takes a cowboy hat and a citizen hat. This result is what a caller passes on to
    // the craft.
    const std::vector<ItemType> needed = Wardrobe().CheckCraft(crown->BlueprintItems());
    Wardrobe().CraftItem(needed, crown);
    // The worn hat is taken off before it is used up, which raises "-". The citizen hat was not
    // worn and goes without an event, and the finished crown raises the upgrade event.
    EXPECT_EQ(events, (std::vector<std::string>{"-Cowboy_Hat", "^King_Crown"}));
    EXPECT_FALSE(crown->IsBlueprint());
    EXPECT_FLOAT_EQ(crown->ItemProgressData()->Progress, 40) << "it keeps its progress";
    // One of the two citizen hats is left, so only one item was spent on that ingredient.
    EXPECT_EQ(OwnedTypes(ItemContainer::Head),
              (std::vector<ItemType>{ItemType::Citizen_Hat, ItemType::King_Crown}));
    EXPECT_EQ(SavedTypes(ItemContainer::Head),
              (std::vector<ItemType>{ItemType::Citizen_Hat, ItemType::King_Crown}));
    EXPECT_FALSE(Saved(ItemContainer::Head)[1].IsBlueprint);
    // A plain item cannot be crafted again.
    Wardrobe().CraftItem(needed, crown);
    EXPECT_EQ(OwnedTypes(ItemContainer::Head).size(), 2u);
}

TEST_F(CustomizeServiceTest, CraftingDoesNothingUnlessEveryIngredientIsAnOwnedPlainItem) {
    // The cowboy hat is present only as a blueprint, so the recipe is one plain item short.
    OwnHead({Record(ItemType::Cowboy_Hat, true), Record(ItemType::Citizen_Hat),
             Record(ItemType::King_Crown, true)});
    Follow();
    const DataItemPtr crown = Owned(ItemType::King_Crown);
    // The caller's list claims both; the wardrobe looks again.
    Wardrobe().CraftItem(crown->BlueprintItems(), crown);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(crown->IsBlueprint());
    // The citizen hat is still there although it would have qualified. All ingredients have to be
    // confirmed before the first is removed, or a failed craft would cost the player an item.
    EXPECT_EQ(SavedTypes(ItemContainer::Head).size(), 3u);
}

TEST_F(CustomizeServiceTest, AnUpgradeRemovesTheSelectionButNeverForATutorialItemOrAnEmptySelection) {
    OwnHead({Record(ItemType::Cowboy_Hat), Record(ItemType::Citizen_Hat), Record(ItemType::Citizen_Hat)});
    Follow();
    const DataItemPtr hat = Owned(ItemType::Cowboy_Hat);
    // Nothing has been selected as payment yet, so the call must leave the hat as it is.
    Wardrobe().Upgrade(hat);
    EXPECT_TRUE(events.empty()) << "an empty selection";
    const DataItemPtr tutorial = Wardrobe().AddNewItem(ItemType::Citizen_Hat, true);
    // The refused upgrade below does not clear this selection; it still counts as one of the two
    // items checked further down.
    Wardrobe().SelectUpgradeItem(Owned(ItemType::Citizen_Hat));
    Wardrobe().Upgrade(tutorial);
    EXPECT_TRUE(events.empty()) << "a tutorial item";
    // The three loaded hats and the tutorial item, so the refused upgrade consumed nothing.
    EXPECT_EQ(OwnedTypes(ItemContainer::Head).size(), 4u);

    Wardrobe().SelectUpgradeItem(Owned(ItemType::Citizen_Hat, 1));
    ASSERT_EQ(Wardrobe().SelectedItems().Count(), 2);
    Wardrobe().Upgrade(hat);
    // Two selected items are spent in a single upgrade: one event and one report, not one per
    // item.
    EXPECT_EQ(events, std::vector<std::string>{"^Cowboy_Hat"});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Wardrobe().SelectedItems().Count(), 0);
    // Both citizen hats are gone from the save. The tutorial hat is still owned, as it is selected
    // below, but never had a record.
    EXPECT_EQ(SavedTypes(ItemContainer::Head), std::vector<ItemType>{ItemType::Cowboy_Hat});
    // Selecting twice takes the item out again.
    Wardrobe().SelectUpgradeItem(tutorial);
    Wardrobe().SelectUpgradeItem(tutorial);
    EXPECT_EQ(Wardrobe().SelectedItems().Count(), 0);
}

TEST_F(CustomizeServiceTest, AnotherPlayersItemsAreWornCopiesThatTouchNothing) {
    Wardrobe().Init();
    // Of the four entries the zero one and the rope, which has no record, produce nothing, so two
    // items remain.
    const std::vector<game::UserItemsData> entries = {{static_cast<int>(ItemType::Cowboy_Hat), 3, 0},
                                                      {0, 0, 0},
                                                      {static_cast<int>(ItemType::Rope), 2, 0},
                                                      {static_cast<int>(ItemType::Blacksmith_Hammer), 2, 2}};
    const std::vector<DataItemPtr> items = Wardrobe().GetItems(entries);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Type, ItemType::Cowboy_Hat);
    EXPECT_TRUE(items[0]->IsWorn());
    // At level 3 the cowboy hat gives 11, compared with 10 at level 1, so the level in the entry
    // is applied and not just the type.
    EXPECT_FLOAT_EQ(items[0]->Boosts()[0]->Amount(), 11);
    const auto bySlot = Wardrobe().GetItemsData(entries);
    // The same entries grouped by slot: one group for the head and one for the hand, each with its
    // single item.
    EXPECT_EQ(bySlot.Count(), 2u);
    EXPECT_EQ(bySlot.Find(ItemContainer::Hand)->size(), 1u);
    // The items were built only for display, so neither the player's save nor the owned list may
    // have gained the cowboy hat.
    EXPECT_TRUE(Saved(ItemContainer::Head).empty());
    EXPECT_TRUE(OwnedTypes(ItemContainer::Head).empty());
}

TEST_F(CustomizeServiceTest, ThePlayerGetsEveryBoostOfTheWornItemsAndOtherStaffThoseForAll) {
    // The apron's record is written before the head items are loaded, so both slots are in the
    // save when the wardrobe reads it.
    Saved(ItemContainer::Body) = {Record(ItemType::Blacksmith_Apron, false, 1, 0, true)};
    // The citizen hat is owned but not worn, so it must add nothing to either boost.
    OwnHead({Record(ItemType::Cowboy_Hat, false, 1, 0, true), Record(ItemType::Citizen_Hat)});
    game::Boost player;
    // The flag has to be set before the rebuild, because it decides whether the boosts meant for
    // the player alone are included. The cashier keeps the default, which is false.
    player.IsPlayerBoost = true;
    game::Boost cashier;
    Wardrobe().RebuildBoost(player);
    Wardrobe().RebuildBoost(cashier);
    // Cowboy hat: profit 10 for all, speed 5; apron: production time 10 for all, instant 5.
    const struct {
        const char* field;
        float player;
        float cashier;
    } rows[] = {{"AllProfit", player.AllProfit, cashier.AllProfit},
                {"Speed", player.Speed, cashier.Speed},
                {"ProductionTime", player.ProductionTime, cashier.ProductionTime},
                {"InstanceValue", player.InstanceValue, cashier.InstanceValue},
                {"PerfectValue", player.PerfectValue, cashier.PerfectValue}};
    // One row per field, player first and cashier second. Speed and the instant chance reach the
    // player only, and no worn item adds to the perfect chance.
    const float expected[][2] = {{10, 10}, {5, 0}, {10, 10}, {5, 0}, {0, 0}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_FLOAT_EQ(rows[i].player, expected[i][0]) << rows[i].field;
        EXPECT_FLOAT_EQ(rows[i].cashier, expected[i][1]) << rows[i].field;
    }
    // Rebuilding replaces the amounts but must leave the flag alone, or the next rebuild would
    // treat the player as staff.
    EXPECT_TRUE(player.IsPlayerBoost);
    EXPECT_FALSE(cashier.IsPlayerBoost);
}

}  // namespace
