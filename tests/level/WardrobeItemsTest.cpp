/*
 * Builds wardrobe items from JSON text and checks how their boosts scale and apply, what they are
 * worth as salvage, and how salvage turns into levels. Record writes the JSON; Owned reads it,
 * copies the result and gives the copy a progress record before Init, after which its boosts can
 * be used. The ItemLevels fixture feeds such items to an ItemLevelSystem, which computes a total,
 * moves a working level towards it one step a call, and stores the result when asked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/JsonRecord.h"
#include "level/boosts/Boost.h"
#include "level/wardrobe/DataItem.h"
#include "level/wardrobe/DataItemBoosts.h"
#include "level/wardrobe/ItemLevelSystem.h"

namespace {

using game::DataItem;
using game::DataItemPtr;
using game::ItemType;
using game::RarityType;

// An owned copy of a record read from its JSON, with a progress record of its own.
DataItemPtr Owned(const std::string& json, int level = 1, bool blueprint = false, float progress = 0) {
    DataItem record;
    EXPECT_TRUE(engine::ReadJson(json, record)) << json;
    auto item = std::make_shared<DataItem>(record);
    game::ItemProgressData p;
    p.ItemType = record.Type;
    p.Level = level;
    p.IsBlueprint = blueprint;
    p.Progress = progress;
    item->SetOwnProgressData(p);
    item->Init();
    return item;
}

// The boosts text is pasted between the brackets as it is, so the caller puts the commas between
// several objects.
std::string Record(const std::string& rarity, const std::string& boosts) {
    return R"({"Type": "Cowboy_Hat", "itemContainer": "Head", "rarityType": ")" + rarity +
           R"(", "boosts": [)" + boosts + "]}";
}

const std::string kProfit =
    R"({"$type": "AllProfitBoost", "description": "+{value}% profit", "value": 10, "isForAll": true})";
const std::string kSpeed = R"({"$type": "SpeedBoost", "description": "{value}", "value": 5})";

TEST(WardrobeItems, TheProfitBoostGrowsWithTheLevelAndTheOtherKindsDoNot) {
    // A Common item's profit grows by 0.5 for each level above the first, so level 3 gives 10 + 2
    // * 0.5 = 11. The speed boost stays at 5, and the text shows the grown amount without trailing
    // zeros.
    const struct {
        int level;
        float profit;
        const char* text;
    } rows[] = {{1, 10, "+10% profit"}, {2, 10.5f, "+10.5% profit"}, {3, 11, "+11% profit"}};
    for (const auto& row : rows) {
        const DataItemPtr item = Owned(Record("Common", kProfit + "," + kSpeed), row.level);
        const auto boosts = item->Boosts();
        ASSERT_EQ(boosts.size(), 2u);
        EXPECT_FLOAT_EQ(boosts[0]->Amount(), row.profit) << row.level;
        EXPECT_FLOAT_EQ(boosts[1]->Amount(), 5) << row.level;
        EXPECT_EQ(boosts[0]->Description(), row.text);
    }
}

TEST(WardrobeItems, EachKindAddsToItsOwnFieldAndTakesTheSameOffAgain) {
    const DataItemPtr item = Owned(Record("Rare", kProfit + "," + kSpeed + R"(,
        {"$type": "ProductionTimeBoost", "value": 7}, {"$type": "InstantlyBoost", "value": 3},
        {"$type": "PerfectBoost", "value": 2})"),
                                   3);
    // The boosts all add to this one record; the item is at level 3, so its profit is 10 + 2 * 1 =
    // 12.
    game::Boost record;
    for (const auto& boost : item->Boosts())
        boost->Boost(record);
    // Rare grows by 1 a level.
    EXPECT_FLOAT_EQ(record.AllProfit, 12);
    EXPECT_FLOAT_EQ(record.Speed, 5);
    EXPECT_FLOAT_EQ(record.ProductionTime, 7);
    EXPECT_FLOAT_EQ(record.InstanceValue, 3);
    EXPECT_FLOAT_EQ(record.PerfectValue, 2);
    // Undoing must remove the grown 12 and not the base 10, or wearing and removing an item would
    // leave profit behind; the zeros are compared exactly.
    for (const auto& boost : item->Boosts())
        boost->UnBoost(record);
    for (float field :
         {record.AllProfit, record.Speed, record.ProductionTime, record.InstanceValue, record.PerfectValue})
        EXPECT_EQ(field, 0);
}

TEST(WardrobeItems, SalvagingPaysTheRaritysCostAndABlueprintTheBlueprintTablesCost) {
    // Blueprints are priced from a table of their own, which differs from the plain one at the two
    // highest rarities: a Legendary blueprint pays 300 where the item pays 500.
    const struct {
        const char* rarity;
        float plain;
        float blueprint;
    } rows[] = {{"Common", 50, 50},
                {"Rare", 100, 100},
                {"Epic", 200, 200},
                {"Legendary", 500, 300},
                {"Ultimate", 1000, 600}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(Owned(Record(row.rarity, ""))->ProgressCost(), row.plain) << row.rarity;
        EXPECT_FLOAT_EQ(Owned(Record(row.rarity, ""), 1, true)->ProgressCost(), row.blueprint) << row.rarity;
    }
}

TEST(WardrobeItems, TheDescriptionReplacesEveryPlaceholderAndLeavesATextWithoutOne) {
    const struct {
        const char* description;
        const char* shown;
    } rows[] = {{"Faster staff", "Faster staff"},
                {"{value} and {value}", "10 and 10"},
                {"{value}", "10"},
                {"{valu", "{valu"}};
    for (const auto& row : rows) {
        const DataItemPtr item =
            Owned(Record("Common", R"({"$type": "PerfectBoost", "value": 10, "description": ")" +
                                       std::string(row.description) + R"("})"));
        EXPECT_EQ(item->Boosts()[0]->Description(), row.shown) << row.description;
    }
    // The total form puts the caller's amount into the same text, here 22.5 in place of the
    // boost's own 10.
    const DataItemPtr item = Owned(Record("Common", kProfit));
    EXPECT_EQ(item->Boosts()[0]->GetTotalDescription(22.5f), "+22.5% profit");
}

TEST(WardrobeItems, TwoOwnedCopiesHaveBoostsOfTheirOwn) {
    const DataItemPtr first = Owned(Record("Common", kProfit));
    const DataItemPtr second = std::make_shared<DataItem>(*first);
    game::ItemProgressData p;
    second->SetOwnProgressData(p);
    second->Init();
    // Changes the level after Init: the boost reads it when asked, so the first amount becomes 10
    // + 2 * 0.5 = 11, while the second item has its own progress record and stays at 10.
    first->ItemProgressData()->Level = 3;
    EXPECT_FLOAT_EQ(first->Boosts()[0]->Amount(), 11);
    EXPECT_FLOAT_EQ(second->Boosts()[0]->Amount(), 10);
    // A copy carries no boosts and no progress until the wardrobe gives it them.
    const DataItem copy(*first);
    EXPECT_TRUE(copy.Boosts().empty());
    EXPECT_EQ(copy.ItemProgressData(), nullptr);
}

TEST(WardrobeItems, APerfectBoostOfZeroOrLessNeverSucceedsAndDrawsNothing) {
    // A draw succeeds when it is at most the value, so 50 passes at 50 and 51 fails. A draw of 0
    // would pass that comparison at a value of 0, so such a boost has to fail before drawing.
    const struct {
        float value;
        int draw;
        bool perfect;
        bool drawn;
    } rows[] = {{0, 0, false, false},
                {-5, 0, false, false},
                {50, 50, true, true},
                {50, 51, false, true},
                {100, 100, true, true}};
    for (const auto& row : rows) {
        const DataItemPtr item = Owned(
            Record("Common", R"({"$type": "PerfectBoost", "value": )" + engine::WriteJson(row.value) + "}"));
        engine::ScriptedRandom random;
        // One number is queued; if it is still pending afterwards, nothing was drawn.
        random.PushInt(row.draw);
        const auto* perfect = dynamic_cast<const game::PerfectBoost*>(item->Boosts()[0].get());
        ASSERT_NE(perfect, nullptr);
        EXPECT_EQ(perfect->IsPerfect(random), row.perfect) << row.value;
        EXPECT_EQ(random.PendingInts(), row.drawn ? 0u : 1u) << row.value;
    }
}

TEST(WardrobeItems, ABoostOfAnUnknownKindIsReportedWithItsPath) {
    DataItem record;
    // The reader records the bad entry as a member error that carries its list index, and the test
    // reads it from the result with logging off.
    const engine::JsonReadResult result =
        engine::ReadJson(Record("Common", R"({"$type": "LuckBoost", "value": 1})"), record, {.log = false});
    ASSERT_EQ(result.memberErrors.size(), 1u);
    EXPECT_EQ(result.memberErrors[0].path, "boosts[0]");
}

// The level arithmetic with the step of a Common item.
class ItemLevels : public ::testing::Test {
protected:
    DataItemPtr item = Owned(Record("Common", kProfit));
    // Declared after item, because it is built from it and members are initialised in declaration
    // order.
    game::ItemLevelSystem levels{item};
};

TEST_F(ItemLevels, TheThresholdsRiseByTheStepAndATenthOfItPerLevel) {
    // From k = 0 on, the values equal step * (k + 1) + step / 10 * k * k: for k = 2 that is 300 +
    // 40 = 340. For k = -1 the threshold is 0, the start of level 1, and the array is read at k +
    // 1 for that reason.
    const float expected[] = {0, 100, 210, 340, 490, 660, 850};
    for (int k = -1; k <= 5; ++k)
        EXPECT_FLOAT_EQ(game::ItemLevelSystemBase::Threshold(100, k), expected[k + 1]) << k;
    // Reaching Threshold(step, k) gives level k + 2: 210 is the threshold for k = 1 and so the
    // start of level 3, while 209.9 is still level 2.
    const struct {
        float progress;
        int level;
    } rows[] = {{-3, 1}, {0, 1}, {99.9f, 1}, {100, 2}, {209.9f, 2}, {210, 3}, {849, 6}, {850, 7}};
    for (const auto& row : rows)
        EXPECT_EQ(game::ItemLevelSystemBase::LevelForProgress(100, row.progress), row.level) << row.progress;
    // Infinity is above each finite threshold, so the result has to stop at a cap; NaN falls back
    // to level 1.
    EXPECT_EQ(game::ItemLevelSystemBase::LevelForProgress(100, std::numeric_limits<float>::infinity()),
              game::ItemLevelSystemBase::kMaxLevel);
    EXPECT_EQ(game::ItemLevelSystemBase::LevelForProgress(100, std::numeric_limits<float>::quiet_NaN()), 1);
}

TEST_F(ItemLevels, AProgressOfExactlyTheStepIsTheNextLevelWithAnEmptyFill) {
    std::vector<int> changes;
    auto sub = levels.LevelChanged().Subscribe([&](int n) { changes.push_back(n); });
    EXPECT_NEAR(levels.CalculateProgress(99.9f), 0.999f, 1e-4);
    EXPECT_EQ(levels.WorkingLevel(), 1);
    EXPECT_TRUE(changes.empty());
    // Level 2 runs from 100 to 210, so a total of 100 fills none of it. The event carries the
    // levels gained over the item's stored one, hence 1 and not 2.
    EXPECT_FLOAT_EQ(levels.CalculateProgress(100), 0);
    EXPECT_EQ(levels.WorkingLevel(), 2);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_TRUE(levels.IsHideFill());
}

TEST_F(ItemLevels, ATotalThreeLevelsAboveClimbsOneLevelACallAndThenStays) {
    std::vector<int> changes;
    auto sub = levels.LevelChanged().Subscribe([&](int n) { changes.push_back(n); });
    // 400 lies between 340 and 490, which is level 4; three calls climb there from level 1 and the
    // last two change nothing.
    for (int i = 0; i < 5; ++i)
        levels.CalculateProgress(400);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(levels.WorkingLevel(), 4);
    // And back down, one a call.
    changes.clear();
    levels.CalculateProgress(0);
    levels.CalculateProgress(0);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(ItemLevels, TheNextProgressAddsEachSalvagedItemsCostAndProgressToTheItemsOwn) {
    item->ItemProgressData()->Progress = 30;
    EXPECT_FLOAT_EQ(levels.GetNextProgress({}), 30);
    const DataItemPtr plain = Owned(Record("Rare", ""), 2, false, 120);
    const DataItemPtr blueprint = Owned(Record("Legendary", ""), 1, true, 0);
    // The sum is cost plus progress for each salvaged item, then the item's own progress: 100 +
    // 120, 300 + 0, and 30. The Rare item's level 2 doesn't change its cost.
    EXPECT_FLOAT_EQ(levels.GetNextProgress({plain, blueprint}), 100 + 120 + 300 + 30);
}

TEST_F(ItemLevels, AnUpgradeStoresTheLevelItsTotalGivesWhereverTheBarHasClimbedTo) {
    levels.SetNextProgress();
    EXPECT_EQ(item->ItemProgressData()->Progress, 0) << "nothing to store before a total is computed";
    const DataItemPtr salvage = Owned(Record("Rare", ""), 1, false, 150);
    levels.GetNextProgress({salvage});  // 250: level 3
    levels.CalculateProgress(250);      // the bar has climbed one level so far
    ASSERT_EQ(levels.WorkingLevel(), 2);
    // Stores the level worked out from the total of 250, not the working level of 2. The working
    // level then jumps to the stored 3, no gain is pending and the fill is no longer hidden.
    levels.SetNextProgress();
    EXPECT_FLOAT_EQ(item->ItemProgressData()->Progress, 250);
    EXPECT_EQ(item->ItemProgressData()->Level, 3);
    EXPECT_EQ(levels.WorkingLevel(), 3);
    EXPECT_FALSE(levels.IsHideFill());
}

}  // namespace
