/*
 * Checks workshop records read from JSON: what they cost, earn and produce, and which events a
 * level-up sends. A record holds fixed numbers, while the level, money and upgrade factors sit in
 * the SaveLoadService storage and the balance number in GameProperties. The tests therefore read a
 * record once, change that shared state and ask the same record again. Because the state is
 * global, it is reset around the tests, and inside a loop where an entry left by one case would
 * change the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameProperties.h"
#include "level/workshops/DataBattleWorkshop.h"
#include "level/workshops/DataWorkshop.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

using game::DataWorkshop;
using game::SaveLoadService;
using game::WorkshopType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Two balance sets that differ in every value, and the ladder 10, 15, 25.
constexpr std::string_view kAxe = R"({
  "Type": "Axe",
  "cost": 100, "productionTime": 4, "profit": 4, "upgrade": 10,
  "costNew": 200, "productionTimeNew": 6, "profitNew": 7, "upgradeNew": 30,
  "dataStars": [
    {"levelToStar": 10, "numBuild": 2, "profitUpgrade": 1.3},
    {"levelToStar": 15, "numBuild": 3, "profitUpgrade": 1.7},
    {"levelToStar": 25, "numBuild": 4, "profitUpgrade": 3}
  ],
  "dataOrder": {"orders": ["Axe"]}
})";

template <typename T = DataWorkshop>
T Read(std::string_view json) {
    // A failed read marks the test as failed but does not stop it, so the record is returned in
    // whatever state the reader left it.
    T record;
    EXPECT_TRUE(engine::ReadJson(json, record));
    return record;
}

// A fresh world for every test, the first balance set, and the league reports noted.
class DataWorkshopTest : public ::testing::Test {
protected:
    // The axe member is read before this body resets the storage. That order works because its
    // level and balance set are looked up at each call, not while reading.
    DataWorkshopTest() {
        SaveLoadService::ResetStorage();
        game::GameProperties::BalanceNum = 0;
        subs += game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
            [this](game::SubTaskId kind, double score) {
                // The handlers share one journal, so the order of its entries is the order in
                // which the events arrived. The score is cut to a whole number to keep the text
                // short.
                journal.push_back("league " + engine::EnumToString(kind) + " " +
                                  std::to_string(static_cast<int>(score)));
            });
        subs += axe.StarChanged().Subscribe([this] { journal.push_back("star"); });
        subs += axe.Upgraded().Subscribe(
            [this](WorkshopType type) { journal.push_back("upgraded " + engine::EnumToString(type)); });
    }
    ~DataWorkshopTest() override {
        SaveLoadService::ResetStorage();
        game::GameProperties::BalanceNum = 0;
    }

    static void SetLevel(int level) {
        SaveLoadService::Storage().WorkshopData.WorkshopsLevels[WorkshopType::Axe] = level;
    }
    static int SavedLevel() {
        return SaveLoadService::Storage().WorkshopData.WorkshopsLevels[WorkshopType::Axe];
    }

    DataWorkshop axe = Read(kAxe);
    std::vector<std::string> journal;
    // Declared last and so destroyed first, while the axe and the journal that the handlers write
    // to still exist.
    engine::SubscriptionBag subs;
};

// A saved level of 0 differs from having no entry, which reads as level 1: there the level-up
// price would already be 12 and not 10.
TEST_F(DataWorkshopTest, TheBalanceNumberPicksTheSetOfEveryValueAtEachRead) {
    // At level 0 the profit and the level-up price are the bare base values.
    SetLevel(0);
    struct Case {
        int balanceNum;
        double price;
        float time;
        double profit;
        double upgrade;
    };
    // The number 2 picks the first set again, just as 0 does. Returning to 1 after it shows that
    // no value is kept from an earlier read.
    const Case cases[] = {{0, 100, 4, 4, 10}, {1, 200, 6, 7, 30}, {2, 100, 4, 4, 10}, {1, 200, 6, 7, 30}};
    for (const Case& c : cases) {
        game::GameProperties::BalanceNum = c.balanceNum;
        SCOPED_TRACE(c.balanceNum);
        EXPECT_EQ(axe.Price(), c.price);
        EXPECT_EQ(axe.ProductionTime(), c.time);
        EXPECT_EQ(axe.Profit(), c.profit);
        EXPECT_EQ(axe.Upgrade(), c.upgrade);
    }
}

TEST_F(DataWorkshopTest, TheStarLadderFollowsTheSavedLevel) {
    struct Case {
        int level;
        int stars;
        int withinSpan;
        int builds;
        int dataStarLevels;  // LevelToStar of GetDataStar
        bool isMax;
    };
    // The ladder steps add up, so the stars come at 10, 10 + 15 = 25 and 25 + 25 = 50. Level 24 is
    // thus 24 - 10 = 14 levels into its span. Builds stay at 1 until the first star, then follow
    // numBuild of the last star reached.
    const Case cases[] = {
        {1, 0, 1, 1, 10, false},   {9, 0, 9, 1, 10, false},  {10, 1, 0, 2, 15, false},
        {24, 1, 14, 2, 15, false}, {25, 2, 0, 3, 25, false}, {49, 2, 24, 3, 25, false},
        {50, 3, 0, 4, 25, true},
    };
    EXPECT_EQ(axe.GetMaxStarsCount(), 50);
    EXPECT_EQ(axe.Level(), 1) << "a workshop without a saved level";
    for (const Case& c : cases) {
        SetLevel(c.level);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(axe.GetStarAmount(), c.stars);
        EXPECT_EQ(axe.GetCurrentLevel(), c.withinSpan);
        EXPECT_EQ(axe.GetBuildsCount(), c.builds);
        // This is the star being worked towards: at level 10 it is already the step of 15, and at
        // 50, with none left, it stays on the last one. The assert guards the dereference below.
        ASSERT_NE(axe.GetDataStar(), nullptr);
        EXPECT_EQ(axe.GetDataStar()->LevelToStar, c.dataStarLevels);
        EXPECT_EQ(axe.IsMaxLevel(), c.isMax);
    }
}

TEST_F(DataWorkshopTest, ALevelUpRaisesTheStarBeforeUpgradedAndReportsToTheLeagueLast) {
    struct Case {
        int from;  // 0: no saved entry, read as level 1
        std::vector<std::string> journal;
        int to;
    };
    // The star depends on the level reached, not the level left: 9 to 10 brings one, 10 to 11 does
    // not. At 50 nothing is sent and the saved level stays.
    const std::vector<std::string> star = {"star", "upgraded Axe", "league UpgradeForge 0"};
    const std::vector<std::string> plain = {"upgraded Axe", "league UpgradeForge 0"};
    const Case cases[] = {
        {0, plain, 2}, {9, star, 10}, {10, plain, 11}, {24, star, 25}, {49, star, 50}, {50, {}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Clears the level saved by the case before, so that 0 means a missing entry wherever it
        // stands in the table.
        SaveLoadService::ResetStorage();
        if (c.from > 0)
            SetLevel(c.from);
        journal.clear();
        axe.LevelUp();
        EXPECT_THAT(journal, ElementsAreArray(c.journal));
        EXPECT_EQ(SavedLevel(), c.to);
    }
}

TEST_F(DataWorkshopTest, ProfitUsesSinglePrecisionPowersAndStarFactors) {
    struct Case {
        int level;
        const float* upgradeFactor;  // none: no saved entry
        double profit;
    };
    // A saved factor of 0.5 gives the same profit as no factor, so it does not lower the result,
    // while 3 does multiply: about 4 x 10.835 x 2.21 x 3 = 287.34.
    const float half = 0.5f, three = 3;
    // 4 x (1.1f^10 rounded to a float) x 1.3f, and 4 x (1.1f^25) x (1.3f x 1.7f) x 3; the same
    // powers in double precision are off in the seventh digit.
    const Case cases[] = {
        {10, nullptr, 13.487463551761039},
        {10, &half, 13.487463551761039},
        {25, &three, 287.3365679556482},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SaveLoadService::ResetStorage();
        SetLevel(c.level);
        if (c.upgradeFactor)
            SaveLoadService::Storage().UpgradeData.Profit[WorkshopType::Axe] = *c.upgradeFactor;
        EXPECT_DOUBLE_EQ(axe.Profit(), c.profit);
    }
}

TEST_F(DataWorkshopTest, StarsProfitMultipliesTheFirstStarsOnly) {
    // The product starts at 1 and takes in one factor per star, so one star gives 1 x 0 = 0, while
    // zero or negative counts leave the 1 untouched.
    const auto zeroFirst = Read(R"({"Type": "Axe", "dataStars": [{"levelToStar": 1, "profitUpgrade": 0},
                                                                  {"levelToStar": 1, "profitUpgrade": 2}]})");
    EXPECT_EQ(zeroFirst.GetStarsProfit(0), 1) << "no star reached, even with a first factor of 0";
    EXPECT_EQ(zeroFirst.GetStarsProfit(-1), 1);
    EXPECT_EQ(zeroFirst.GetStarsProfit(1), 0);
    EXPECT_EQ(axe.GetStarsProfit(2), 1.3f * 1.7f);
    // A count of 9 stops at the three stars there are: 1.3 x 1.7 x 3 = 6.63.
    EXPECT_EQ(axe.GetStarsProfit(9), 1.3f * 1.7f * 3.0f) << "more than the ladder holds";
}

TEST_F(DataWorkshopTest, ProductionTimeIsDividedByAFactorAboveZero) {
    struct Case {
        float factor;  // negative: no saved entry
        int balanceNum;
        float time;
    };
    // The balance number picks the time and the factor then divides it: 6 / 2 = 3 in the second
    // set. A saved 0 leaves the time as it is, like a missing entry.
    const Case cases[] = {{-1, 0, 4}, {0, 0, 4}, {2, 0, 2}, {2, 1, 3}, {0, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.balanceNum);
        SaveLoadService::ResetStorage();
        game::GameProperties::BalanceNum = c.balanceNum;
        if (c.factor >= 0)
            SaveLoadService::Storage().UpgradeData.ProductionTime[WorkshopType::Axe] = c.factor;
        EXPECT_EQ(axe.GetProductionTime(), c.time);
    }
}

TEST_F(DataWorkshopTest, PricesAndCostsFollowTheLevelUpPrice) {
    const auto shop = Read(R"({"Type": "Axe", "cost": 100, "upgrade": 10, "costNew": 50, "upgradeNew": 20,
                               "dataStars": [{"levelToStar": 3}]})");
    // The price grows by a fifth per level from the base at level 0: 10 x 1.2 = 12 at level 1 and
    // 10 x 1.2 x 1.2 x 1.2 = 17.28 at level 3.
    EXPECT_DOUBLE_EQ(shop.Upgrade(), 12) << "the price of going from level 1 to 2";
    SetLevel(3);
    EXPECT_DOUBLE_EQ(shop.Upgrade(), 17.28);
    // Spent so far: the build price and the level-ups 1 -> 2 -> 3.
    EXPECT_DOUBLE_EQ(shop.GetCumulativeUpgradeCost(), 100 + 12 + 14.4);
    SetLevel(1);
    EXPECT_DOUBLE_EQ(shop.GetCumulativeUpgradeCost(), 100);
    // The total covers the ladder up to its end at level 3, so it is the full sum although the
    // saved level is 1.
    EXPECT_DOUBLE_EQ(shop.GetTotalUpgradeCost(), 100 + 12 + 14.4);
    game::GameProperties::BalanceNum = 1;
    // Both the build price and the level-ups switch sets: 50 + 20 x 1.2 + 20 x 1.44 = 102.8.
    EXPECT_DOUBLE_EQ(shop.GetTotalUpgradeCost(), 50 + 24 + 28.8);
}

TEST_F(DataWorkshopTest, CanByuNeedsTheGoldAndALevelToGain) {
    struct Case {
        int level;
        double money;
        bool can;
    };
    // At level 1 the price is 10 x 1.2 = 12, and owning exactly that is enough. At level 50, the
    // top of the ladder, even 1e12 does not help.
    const Case cases[] = {{1, 12, true}, {1, 11.99, false}, {49, 1e12, true}, {50, 1e12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        SaveLoadService::Storage().MoneyData.Money = c.money;
        EXPECT_EQ(axe.CanByu(), c.can);
    }
}

TEST_F(DataWorkshopTest, ARecordWithoutStarsIsAtItsMaximumLevelFromTheStart) {
    // With no stars the ladder adds up to 0, which the unsaved workshop's level 1 already exceeds.
    // The ample money below shows that the level, not the price, is what forbids the purchase.
    const auto bare = Read(R"({"Type": "Axe", "upgrade": 1, "dataOrder": {"orders": ["Axe"]}})");
    subs += bare.Upgraded().Subscribe([this](WorkshopType) { journal.push_back("upgraded"); });
    SaveLoadService::Storage().MoneyData.Money = 1e9;
    EXPECT_EQ(bare.GetMaxStarsCount(), 0);
    EXPECT_TRUE(bare.IsMaxLevel());
    EXPECT_EQ(bare.GetBuildsCount(), 1);
    EXPECT_EQ(bare.GetDataStar(), nullptr);
    EXPECT_FALSE(bare.CanByu());
    bare.LevelUp();
    EXPECT_THAT(journal, IsEmpty());
    // Contains tells a missing entry from a saved one, which a level read by index would not show.
    EXPECT_FALSE(SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Contains(WorkshopType::Axe));
}

// This test has no fixture and so resets the storage itself. The first record gives just its type
// and shows the defaults; the second sets each of those three fields to something else, so a field
// that was not read would be noticed.
TEST(DataBattleWorkshop, ReadsTheWorkshopFieldsAndItsOwn) {
    SaveLoadService::ResetStorage();
    const auto plain = Read<game::DataBattleWorkshop>(R"({"Type": "Spear"})");
    EXPECT_EQ(plain.Container(), game::ItemContainer::Hand);
    EXPECT_EQ(plain.WarriorType(), game::UnitType::Warrior);
    EXPECT_TRUE(plain.DisableBodyElement());

    const auto spear = Read<game::DataBattleWorkshop>(R"({
      "Type": "Spear", "cost": 40, "dataOrder": {"orders": ["Spear"], "isProjectile": true},
      "container": "Body", "itemPosition": [0, 1, 2], "skin": "Templates/Skin",
      "warriorType": "SiegeWarrior", "disableBodyElement": false})");
    EXPECT_EQ(spear.Price(), 40);
    EXPECT_TRUE(spear.DataOrder().IsProjectile);
    EXPECT_EQ(spear.DataOrder().Type(), WorkshopType::Spear);
    EXPECT_EQ(spear.Container(), game::ItemContainer::Body);
    EXPECT_EQ(spear.ItemPosition().z, 2);
    EXPECT_EQ(spear.Skin(), "Templates/Skin");
    EXPECT_EQ(spear.WarriorType(), game::UnitType::SiegeWarrior);
    EXPECT_FALSE(spear.DisableBodyElement());
}

}  // namespace
