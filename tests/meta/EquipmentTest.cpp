/*
 * Checks the arena equipment service: wearing, merging and upgrading items, and reading another
 * player's. Tests of owned items write records into the save, call Init, which builds the
 * service's lists from them, and then act. Results are compared in the item lists, the saved
 * records and a text log of events, which have to agree. The save is global, so tests that use it
 * reset it. Expected numbers rest on the game's own records and move with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Enum.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/save/records/UserData.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/equipment/MetaItemLevelSystem.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "support/LogCapture.h"

namespace {

using game::DataEquipPtr;
using game::EquipmentType;
using game::ItemContainer;
using game::RarityType;
using game::StatType;

// Only the type has to be given: {EquipmentType::Sword} is a Common, level 1 sword that is not
// worn.
struct Owned {
    EquipmentType type;
    RarityType rarity = RarityType::Common;
    int level = 1;
    bool worn = false;
};

// The arena inventory over the game's own equipment records (sword in the hand, armour on the body,
// helmet on the head), with a log of its events.
class Equipment : public ::testing::Test {
protected:
    // The save may still hold items of an earlier test, so it is emptied first. Subscribing here,
    // before a test calls Init, means the log would also show anything Init raised.
    Equipment() {
        game::SaveLoadService::ResetStorage();
        subscriptions.push_back(equip.Weared().Subscribe([this](const DataEquipPtr& i) { Log("Weared", i); }));
        subscriptions.push_back(equip.Removed().Subscribe([this](const DataEquipPtr& i) { Log("Removed", i); }));
        subscriptions.push_back(equip.Merged().Subscribe([this](const DataEquipPtr& i) { Log("Merged", i); }));
        subscriptions.push_back(equip.Upgraded().Subscribe([this](const DataEquipPtr& i) { Log("Upgraded", i); }));
        subscriptions.push_back(
            equip.OnEquipItemChanged().Subscribe([this](const DataEquipPtr& i) { Log("Changed", i); }));
        subscriptions.push_back(
            equip.SelectedItems().Changed().Subscribe([this](const DataEquipPtr& i) { Log("Selection", i); }));
        // A static event outside the service. It hands over the item itself and not a
        // DataEquipPtr, so it can't go through Log.
        subscriptions.push_back(game::LeaderboardTaskEvents::OnMetaItemUpdate().Subscribe(
            [this](const game::DataEquip& i) { events.push_back("League " + std::string(engine::EnumToString(i.ItemType()))); }));
    }
    ~Equipment() override { game::SaveLoadService::ResetStorage(); }

    // Gives text such as "Weared Sword", so a test can compare a whole sequence, order included.
    // Rarity and level are left out, so two swords look alike here.
    void Log(const char* what, const DataEquipPtr& item) {
        events.push_back(std::string(what) + " " + (item ? std::string(engine::EnumToString(item->ItemType())) : "none"));
    }

    static std::vector<game::MetaItemProgressData>& Saved(ItemContainer slot) {
        return game::SaveLoadService::Storage().GeneralData->MetaData.MetaOpenedItems[slot];
    }

    // Appends straight to the save, past the service, so it has to run before Init. The order
    // given here becomes the index order in Hand() and Saved().
    void Own(ItemContainer slot, std::vector<Owned> items) {
        for (const Owned& item : items) {
            game::MetaItemProgressData record;
            record.ItemType = item.type;
            record.RarityType = item.rarity;
            record.Level = item.level;
            record.Equppied = item.worn;
            Saved(slot).push_back(record);
        }
    }

    // A live list whose indexes shift when items are removed or merged; copy the pointer of an
    // item needed later. Find's result is not checked for null, so call this after Init.
    const std::vector<DataEquipPtr>& Hand() const { return *equip.Items().Find(ItemContainer::Hand); }

    // "Rarity level" of each hand item.
    std::vector<std::string> HandText() const {
        std::vector<std::string> out;
        for (const DataEquipPtr& item : Hand())
            out.push_back(std::string(engine::EnumToString(item->RarityType())) + " " + std::to_string(item->Level()));
        return out;
    }

    static engine::ContentRegistry Content() {
        engine::ContentRegistry content;
        game::RegisterGameContent(content);
        return content;
    }

    // The order of these members matters: the registry is filled before the store takes it, and
    // the store, static data and stats exist before the service that uses them.
    engine::ContentRegistry registry = Content();
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    game::StaticDataService staticData{store};
    game::MetaCharacterStatsService stats;
    game::MetaCharacterEquipService equip{nullptr, staticData, stats};
    std::vector<std::string> events;
    // Declared last so that it is destroyed first, while the log and the service its callbacks
    // belong to still exist.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(Equipment, WearingTakesTheOtherOffSilentlyAndTakingOffEmptiesTheSlot) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword, RarityType::Common, 1, true}, {EquipmentType::Sword, RarityType::Rare, 2}});
    equip.Init();
    const DataEquipPtr first = Hand()[0];
    const DataEquipPtr second = Hand()[1];

    equip.WearItem(second);
    EXPECT_EQ(events, (std::vector<std::string>{"Changed Sword", "Weared Sword", "League Sword"}))
        << "the other item comes off without Removed";
    EXPECT_FALSE(Saved(ItemContainer::Hand)[0].Equppied);
    EXPECT_TRUE(Saved(ItemContainer::Hand)[1].Equppied);
    EXPECT_EQ(equip.GetEquippedItem(ItemContainer::Hand), second);
    // 30 is the damage with nothing worn, as the end of this test shows. The level 2 sword adds
    // 20, times 1.1 for Rare, so 30 + 22 = 52. The first sword must no longer count.
    EXPECT_NEAR(equip.GetStats().GetStatValue(StatType::Damage), 30 + 1.1 * 20, 1e-9);

    events.clear();
    equip.WearItem(second);
    EXPECT_EQ(events.size(), 3u) << "wearing the worn item again still reports";

    events.clear();
    equip.TakeOffItem(second);
    EXPECT_EQ(events, (std::vector<std::string>{"Changed Sword", "Removed Sword", "League Sword"}));
    EXPECT_EQ(equip.GetEquippedItem(ItemContainer::Hand), nullptr);
    EXPECT_FALSE(first->IsWorn());
    EXPECT_DOUBLE_EQ(equip.GetStats().GetStatValue(StatType::Damage), 30);
}

TEST_F(Equipment, AddedAndRemovedItemsKeepTheSaveInStep) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword, RarityType::Common, 1}, {EquipmentType::Sword, RarityType::Common, 2},
                              {EquipmentType::Sword, RarityType::Common, 3}});
    equip.Init();
    const DataEquipPtr last = Hand()[2];
    equip.RemoveItem(Hand()[0]);
    ASSERT_EQ(Saved(ItemContainer::Hand).size(), 2u);
    EXPECT_EQ(last->Level(), 3) << "a later item still reads its own record";
    // Writes through the item and reads from the save. The record has moved from index 2 to 1, so
    // an item that held on to its old index or to a copy would fail here.
    last->ItemProgressData()->Level = 7;
    EXPECT_EQ(Saved(ItemContainer::Hand)[1].Level, 7);

    const DataEquipPtr added = equip.AddNewItem(EquipmentType::Armor, nullptr);
    ASSERT_TRUE(added);
    EXPECT_EQ(Saved(ItemContainer::Body).size(), 1u);
    EXPECT_EQ(added->Level(), 1);
    EXPECT_TRUE(events.empty()) << "adding and removing raise nothing";
    equip.RemoveItem(added);
    equip.RemoveItem(added);
    EXPECT_TRUE(Saved(ItemContainer::Body).empty());
}

// Merges loose items, without Init or owned records. The level is the mean of the sources rounded
// up: 1, 1, 1, 2 gives 5 / 4 = 1.25, so 2. The progress is where that level begins: 0 for level 1,
// 100 for level 2, 210 for level 3. Four Common items make a Rare one; Rare takes five.
TEST(MergeRule, LevelIsTheMeanRoundedUpAndProgressStartsTheLevel) {
    game::SaveLoadService::ResetStorage();
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), content};
    game::StaticDataService staticData{store};
    game::MetaCharacterStatsService stats;
    game::MetaCharacterEquipService equip{nullptr, staticData, stats};
    struct Case {
        RarityType rarity;
        std::vector<int> levels;
        RarityType expectedRarity;
        int expectedLevel;
        float expectedProgress;
    };
    const std::vector<Case> cases = {
        {RarityType::Common, {1, 1, 1, 2}, RarityType::Rare, 2, 100},
        {RarityType::Common, {1, 1, 1, 1}, RarityType::Rare, 1, 0},
        {RarityType::Rare, {3, 3, 3, 3, 3}, RarityType::Epic, 3, 210},
    };
    for (const Case& c : cases) {
        std::vector<DataEquipPtr> items;
        for (int level : c.levels) {
            game::MetaItemProgressData record;
            record.ItemType = EquipmentType::Sword;
            record.RarityType = c.rarity;
            record.Level = level;
            items.push_back(equip.GetItem(EquipmentType::Sword, &record));
        }
        // Starts as None so that the check below proves the call filled it in.
        EquipmentType type = EquipmentType::None;
        const game::MetaItemProgressData merged = equip.NewMergeProgressData(*items[0], items, type);
        EXPECT_EQ(type, EquipmentType::Sword);
        EXPECT_EQ(merged.RarityType, c.expectedRarity);
        EXPECT_EQ(merged.Level, c.expectedLevel);
        EXPECT_FLOAT_EQ(merged.Progress, c.expectedProgress);
        EXPECT_FALSE(merged.Equppied);
    }
    game::SaveLoadService::ResetStorage();
}

// The worn sword is the second source, so being worn counts even when it does not lead the group.
// The fifth sword is not selected and must survive, in front of the appended result.
TEST_F(Equipment, AMergeThatEatsTheWornItemWearsTheResult) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword, RarityType::Common, 1}, {EquipmentType::Sword, RarityType::Common, 1, true},
                              {EquipmentType::Sword, RarityType::Common, 1}, {EquipmentType::Sword, RarityType::Common, 2},
                              {EquipmentType::Sword}});
    equip.Init();
    for (size_t i = 0; i < 4; ++i)
        equip.SelectItem(Hand()[i]);
    events.clear();
    const DataEquipPtr merged = equip.Merge(equip.SelectedItems().Get().front());
    ASSERT_TRUE(merged);
    EXPECT_EQ(HandText(), (std::vector<std::string>{"Common 1", "Rare 2"}));
    EXPECT_TRUE(equip.SelectedItems().Get().empty());
    EXPECT_EQ(equip.GetEquippedItem(ItemContainer::Hand), merged);
    EXPECT_EQ(Saved(ItemContainer::Hand).size(), 2u);
    EXPECT_FLOAT_EQ(Saved(ItemContainer::Hand)[1].Progress, 100);
    EXPECT_NEAR(equip.GetStats().GetStatValue(StatType::Damage), 30 + 1.1 * 20, 1e-9);
    // The four sources leave the selection first, then the result is put on with the usual three
    // events, and only then is the merge reported, with a League event of its own. The worn source
    // gets no Removed.
    EXPECT_EQ(events, (std::vector<std::string>{"Selection Sword", "Selection Sword", "Selection Sword", "Selection Sword",
                                                "Changed Sword", "Weared Sword", "League Sword", "Merged Sword",
                                                "League Sword"}));
}

TEST_F(Equipment, AMergeOfTheWrongSourcesIsRefused) {
    // Indexes 0 to 2 and 4 are Common, 3 is Rare, 5 to 12 are Ultimate. Four Common swords are
    // owned, so a valid merge exists and each refusal is due to the sources passed.
    Own(ItemContainer::Hand, {{EquipmentType::Sword}, {EquipmentType::Sword}, {EquipmentType::Sword},
                              {EquipmentType::Sword, RarityType::Rare}, {EquipmentType::Sword},
                              {EquipmentType::Sword, RarityType::Ultimate}, {EquipmentType::Sword, RarityType::Ultimate},
                              {EquipmentType::Sword, RarityType::Ultimate}, {EquipmentType::Sword, RarityType::Ultimate},
                              {EquipmentType::Sword, RarityType::Ultimate}, {EquipmentType::Sword, RarityType::Ultimate},
                              {EquipmentType::Sword, RarityType::Ultimate}, {EquipmentType::Sword, RarityType::Ultimate}});
    equip.Init();
    const auto& hand = Hand();
    const DataEquipPtr stranger = equip.GetItem(EquipmentType::Sword, nullptr);
    // In order: too few, mixed rarities, one item used twice, an item that is not owned, Ultimate
    // items, and no sources at all.
    const std::vector<std::vector<DataEquipPtr>> refused = {
        {hand[0], hand[1], hand[2]},
        {hand[0], hand[1], hand[2], hand[3]},
        {hand[0], hand[1], hand[2], hand[2]},
        {hand[0], hand[1], hand[2], stranger},
        {hand[5], hand[6], hand[7], hand[8], hand[9], hand[10], hand[11], hand[12]},
        {},
    };
    for (const auto& sources : refused) {
        // A new capture for each case, so the message of an earlier refusal can't satisfy a later
        // check.
        testsupport::LogCapture log;
        EXPECT_EQ(equip.Merge(sources), nullptr);
        EXPECT_TRUE(log.Contains("nothing is merged"));
    }
    EXPECT_EQ(Hand().size(), 13u);
    EXPECT_TRUE(events.empty());
}

// Compares the whole hand after one AutoMerge. Sources are taken out and results appended, so
// leftovers stand in front: nine Common swords are two sets of four and one left over.
TEST_F(Equipment, AutoMergePlans) {
    struct Case {
        const char* name;
        std::vector<Owned> hand;
        std::vector<std::string> after;
    };
    const Owned c{EquipmentType::Sword};
    const Owned r{EquipmentType::Sword, RarityType::Rare};
    const Owned u{EquipmentType::Sword, RarityType::Ultimate};
    // A run merges only what was there when it began. Eight Common and three Rare end as five
    // Rare, enough for an Epic, yet they stay. In the second case the five Rare merge before the
    // Common ones, so the Epic stands first.
    const std::vector<Case> cases = {
        {"nine Common swords", {c, c, c, c, c, c, c, c, c}, {"Common 1", "Rare 1", "Rare 1"}},
        {"eight Common and five Rare", {c, c, c, c, c, c, c, c, r, r, r, r, r}, {"Epic 1", "Rare 1", "Rare 1"}},
        {"eight Common and three Rare: new items wait", {c, c, c, c, c, c, c, c, r, r, r},
         {"Rare 1", "Rare 1", "Rare 1", "Rare 1", "Rare 1"}},
        {"Ultimate never merges", {u, u, u, u, u, u, u, u}, {"Ultimate 1", "Ultimate 1", "Ultimate 1", "Ultimate 1",
                                                             "Ultimate 1", "Ultimate 1", "Ultimate 1", "Ultimate 1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        game::SaveLoadService::ResetStorage();
        game::MetaCharacterEquipService fresh{nullptr, staticData, stats};
        auto& saved = Saved(ItemContainer::Hand);
        for (const Owned& item : test.hand) {
            game::MetaItemProgressData record;
            record.ItemType = item.type;
            record.RarityType = item.rarity;
            saved.push_back(record);
        }
        fresh.Init();
        fresh.AutoMerge();
        std::vector<std::string> after;
        for (const DataEquipPtr& item : *fresh.Items().Find(ItemContainer::Hand))
            after.push_back(std::string(engine::EnumToString(item->RarityType())) + " " + std::to_string(item->Level()));
        EXPECT_EQ(after, test.after);
        EXPECT_EQ(saved.size(), after.size());
    }
}

// Higher rarity goes first, so the five Rare swords come before both Common sets. Between those
// two, armour comes before swords, and the merges have to follow the plan's order.
TEST_F(Equipment, AutoMergeOrdersRunsByRarityThenFirstItem) {
    Own(ItemContainer::Body, {{EquipmentType::Armor}, {EquipmentType::Armor}, {EquipmentType::Armor}, {EquipmentType::Armor}});
    Own(ItemContainer::Hand, {{EquipmentType::Sword}, {EquipmentType::Sword}, {EquipmentType::Sword}, {EquipmentType::Sword},
                              {EquipmentType::Sword, RarityType::Rare}, {EquipmentType::Sword, RarityType::Rare},
                              {EquipmentType::Sword, RarityType::Rare}, {EquipmentType::Sword, RarityType::Rare},
                              {EquipmentType::Sword, RarityType::Rare}});
    equip.Init();
    ASSERT_TRUE(equip.CanAutoMerge());
    const auto plan = equip.GetItemsForFusion();
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].front()->RarityType(), RarityType::Rare);
    EXPECT_EQ(plan[1].front()->ItemType(), EquipmentType::Armor);
    EXPECT_EQ(plan[2].front()->ItemType(), EquipmentType::Sword);

    equip.AutoMerge();
    std::vector<std::string> merged;
    for (const std::string& e : events) {
        if (e.rfind("Merged", 0) == 0)
            merged.push_back(e);
    }
    EXPECT_EQ(merged, (std::vector<std::string>{"Merged Sword", "Merged Armor", "Merged Sword"}));
    // What remains is one Epic sword, one Rare sword and one Rare armour, too few of a kind for
    // another set.
    EXPECT_FALSE(equip.CanAutoMerge());
}

// The index is zero-based, so level - 1 gives the progress at which that level ends: 100 leads
// from level 1 to 2, and 210 from 2 to 3.
TEST(MetaItemLevels, ThresholdsAndTheTwoRoadsToLevelTwo) {
    const float expected[] = {100, 210, 340, 490, 660};
    for (int level = 1; level <= 5; ++level)
        EXPECT_FLOAT_EQ(game::ItemLevelSystemBase::Threshold(game::MetaItemLevelSystem::kMaxProgress, level - 1),
                        expected[level - 1]);
}

// The first half tries two ways to level 2 on loose swords and leaves the eaten ones in the hand,
// because the second half needs them for a full upgrade of the worn sword.
TEST_F(Equipment, UpgradeConsumesTheSelectionAndStoresTheLevelItsProgressGives) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword, RarityType::Common, 1, true}, {EquipmentType::Sword},
                              {EquipmentType::Sword}, {EquipmentType::Sword}, {EquipmentType::Sword},
                              {EquipmentType::Sword}, {EquipmentType::Sword, RarityType::Common, 3}});
    Saved(ItemContainer::Hand)[6].Progress = 50;
    equip.Init();
    struct Road {
        const char* name;
        std::vector<size_t> eaten;
    };
    // Five level-1 items are worth 100; one level-3 item with 50 progress is worth 110.
    for (const Road& road : {Road{"five level-1 items", {1, 2, 3, 4, 5}}, Road{"one level-3 item", {6}}}) {
        SCOPED_TRACE(road.name);
        // A loose sword, made anew for each road, so that the second road doesn't start from the
        // progress of the first.
        const DataEquipPtr kept = equip.GetItem(EquipmentType::Sword, nullptr);
        game::MetaItemLevelSystem levels(kept);
        std::vector<DataEquipPtr> eaten;
        for (size_t i : road.eaten)
            eaten.push_back(Hand()[i]);
        EXPECT_GE(levels.GetNextProgress(eaten), 100);
        // Confirmed before the bar moved at all: the level still follows the progress.
        levels.SetNextProgress();
        EXPECT_EQ(kept->Level(), 2);
    }

    const DataEquipPtr worn = Hand()[0];
    game::MetaItemLevelSystem levels(worn);
    for (size_t i = 1; i <= 5; ++i)
        equip.SelectItem(Hand()[i]);
    // The kept sword is selected too, so Upgrade has to skip it when it eats the selection.
    equip.SelectItem(worn);
    // These two calls raise the sword to level 2 and have to come before Upgrade, which then uses
    // up the selected items and reports.
    levels.GetNextProgress({Hand()[1], Hand()[2], Hand()[3], Hand()[4], Hand()[5]});
    levels.SetNextProgress();
    events.clear();
    equip.Upgrade(worn);
    EXPECT_EQ(HandText(), (std::vector<std::string>{"Common 2", "Common 3"})) << "the kept item is never eaten";
    EXPECT_TRUE(equip.SelectedItems().Get().empty());
    EXPECT_NEAR(equip.GetStats().GetStatValue(StatType::Damage), 50, 1e-9) << "a worn item's new level counts at once";
    EXPECT_EQ(events.back(), "League Sword");
    EXPECT_EQ(events[events.size() - 2], "Upgraded Sword");
}

TEST_F(Equipment, AnotherPlayersEntriesAreCheckedAndClamped) {
    // Each entry is a type number, a level and a rarity number. Only the first and last are
    // accepted: level 0 comes back as 1, and 2000000000 as 9999. The armour is dropped for its
    // rarity of 9, the others for their type.
    const std::vector<game::UserItemsData> entries = {
        {static_cast<int>(EquipmentType::Sword), 0, 1},
        {0, 5, 0},
        {static_cast<int>(EquipmentType::None), 2, 0},
        {static_cast<int>(EquipmentType::Armor), 2, 9},
        {7777, 2, 0},
        {static_cast<int>(EquipmentType::Iron_Helmet), 2000000000, 0},
    };
    testsupport::LogCapture log;
    std::vector<DataEquipPtr> items;
    const std::vector<game::Stats> entryStats = equip.GetEquippedStats(entries, items);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_EQ(entryStats.size(), 2u);
    EXPECT_EQ(items[0]->ItemType(), EquipmentType::Sword);
    EXPECT_EQ(items[0]->Level(), 1);
    EXPECT_EQ(items[0]->RarityType(), RarityType::Rare);
    EXPECT_TRUE(items[0]->IsWorn());
    EXPECT_EQ(items[1]->Level(), 9999);
    EXPECT_TRUE(log.Contains("7777"));
    EXPECT_TRUE(log.Contains("rarity 9"));
    EXPECT_TRUE(Saved(ItemContainer::Hand).empty()) << "nothing of another player is owned";
}

}  // namespace
