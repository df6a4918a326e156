/*
 * Pins down the JSON form of the save records: what fresh ones write, what a filled one writes and
 * reads back, and how reading treats dictionary keys and nested members. The tests build records
 * in memory and pass them through ToJsonTree, WriteJson and ReadJson, so no save file is involved.
 * Much of the checking is against literal text, so a renamed member or a changed default fails
 * here before it alters the save format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/JsonRecord.h"
#include "infrastructure/save/records/LocalStorage.h"

namespace {

using namespace game;
using engine::Json;

TEST(SaveRecords, NewTreeIsWrittenWithItsDefaults) {
    LocalStorage storage;
    const Json tree = engine::ToJsonTree(storage);
    EXPECT_EQ(tree["MoneyData"]["Money"], 10);
    EXPECT_EQ(tree["Version"], 0);
    EXPECT_TRUE(tree["EventData"]["Time"].is_null());
    EXPECT_EQ(tree["AnalyticsData"]["LvlNum"], 1);

    const Json& general = tree["GeneralData"];
    EXPECT_EQ(general["CurrentLocation"], 12);
    EXPECT_EQ(general["CurrentLevel"], 1);
    EXPECT_EQ(general["LastDate"], "");
    EXPECT_EQ(general["FirstLaunch"], true);
    // An enumeration-keyed dictionary writes member names.
    EXPECT_EQ(general["OpenedItems"].dump(), R"({"Head":[],"Body":[],"Hand":[]})");
    EXPECT_EQ(general["MetaData"]["MetaOpenedItems"].dump(), R"({"Head":[],"Body":[],"Hand":[]})");
    EXPECT_EQ(general["MetaData"]["CurrentBoss"], 0);
    EXPECT_EQ(general["ADSData"]["IntOfferTimeType"], 1);
    EXPECT_EQ(general["LeaderboardData"]["division"], 1);
    EXPECT_TRUE(general["LeaderboardData"]["userId"].is_null());
    EXPECT_EQ(general["LeaderboardData"]["updatedAt"].dump(), "{}");
    EXPECT_EQ(
        general["UserData"]["itemsData"].dump(),
        R"([{"index":0,"level":0,"rarity":0},{"index":0,"level":0,"rarity":0},{"index":0,"level":0,"rarity":0}])");
    EXPECT_EQ(general["DailyRewardPersistentData"]["FirstTime"], true);
}

TEST(SaveRecords, PopulatedTreeRoundTrips) {
    GeneralData general;
    general.Skills[SkillType::Quick_Talk] = {3, 0.75f};
    general.MoneyMultipliers[MoneyBoostType::X5_Porfit_Boost] = {5, std::string("2024-03-30 21:35:07Z")};
    general.OpenedItems[ItemContainer::Hand].push_back({});
    general.OpenedItems[ItemContainer::Hand].back().ItemType = ItemType::Demon_Dagger;
    general.OpenedItems[ItemContainer::Hand].back().Equppied = true;
    general.ItemsReward.emplace_back(ChestType::Middle_Box, std::vector<ItemType>{ItemType::Soldier_Helmet});
    general.MetaData.MetaBossPersistentData[MetaBossType::Kali_Temple].Difficulty = 9;
    // In doubles this sum is not 0.3 but 0.30000000000000004, so it survives only if the writer
    // keeps all 17 significant digits.
    general.LeaderboardData.score = 0.1 + 0.2;
    general.LeaderboardData.updatedAt = {1711833307, 5};

    const std::string text = engine::WriteJson(general);
    EXPECT_NE(text.find(R"("Skills":{"Quick_Talk":{"Level":3,"Value":0.75}})"), std::string::npos);
    EXPECT_NE(text.find(R"("X5_Porfit_Boost":{"Multiplier":5.0,"Time":"2024-03-30 21:35:07Z"})"),
              std::string::npos);
    // Enumerations used as values are written as numbers, while those used as dictionary keys,
    // such as Quick_Talk above, are written by name.
    EXPECT_NE(text.find(R"({"ChestType":3,"Items":[67]})"), std::string::npos);
    EXPECT_NE(text.find(R"("ItemType":65)"), std::string::npos);
    EXPECT_NE(text.find(R"("Equppied":true)"), std::string::npos);

    GeneralData back;
    ASSERT_TRUE(engine::ReadJson(text, back));
    // Comparing texts covers whatever is written, but a value lost on the first write would go
    // unnoticed, so updatedAt gets its own check below.
    EXPECT_EQ(engine::WriteJson(back), text);
    EXPECT_EQ(back.ItemsReward, general.ItemsReward);
    EXPECT_EQ(back.LeaderboardData.score, 0.1 + 0.2);
    // The backend's timestamp has nothing to write; it comes back as zero.
    EXPECT_EQ(back.LeaderboardData.updatedAt, BackendTimestamp{});
}

TEST(SaveRecords, DoublesComeBackBitExact) {
    // Covers the awkward ends of the range: 1e-310 is subnormal, max() would overflow if its text
    // were rounded up, and -0.0 differs from zero only in its sign.
    const double values[] = {0.1 + 0.2,    1e-310, std::numeric_limits<double>::max(),
                             98765432.125, -0.0,   123456789012345.67};
    for (const double v : values) {
        MoneyData money;
        money.Money = v;
        MoneyData back;
        ASSERT_TRUE(engine::ReadJson(engine::WriteJson(money), back));
        // -0.0 == 0.0 holds, so the equality below cannot notice a lost sign.
        EXPECT_EQ(std::signbit(back.Money), std::signbit(v));
        EXPECT_EQ(back.Money, v) << engine::WriteJson(money);
    }
}

TEST(SaveRecords, DictionaryKeysReadFromNamesOrNumbers) {
    WorkshopData data;
    ASSERT_TRUE(engine::ReadJson(R"({"WorkshopsLevels":{"Shield":2,"57":4}})", data, {.log = false}));
    ASSERT_EQ(data.WorkshopsLevels.Count(), 2u);
    EXPECT_EQ(*data.WorkshopsLevels.Find(WorkshopType::Shield), 2);
    EXPECT_EQ(*data.WorkshopsLevels.Find(WorkshopType::Hammer), 4);
    // The key that came in as 57 goes out as Hammer, so numbered keys turn into names at the next
    // write.
    EXPECT_EQ(engine::WriteJson(data), R"({"WorkshopsLevels":{"Shield":2,"Hammer":4}})");
}

// A nested record or collection in the file replaces the default whole, never merged into it.
TEST(SaveRecords, NestedMembersAreReplacedWhole) {
    GeneralData general;
    ASSERT_TRUE(
        engine::ReadJson(R"({"OpenedItems":{"Body":[{"ItemType":2}]},"MetaData":{"WinCount":3}})", general));
    // A fresh record has Head, Body and Hand; a count of 1 shows that the defaults were dropped,
    // not merged with Body.
    ASSERT_EQ(general.OpenedItems.Count(), 1u);
    EXPECT_EQ(general.OpenedItems.Find(ItemContainer::Body)->at(0).Level, 1);
    EXPECT_EQ(general.MetaData.WinCount, 3);
    // The new MetaData starts from its own defaults, so members the text leaves out still have
    // their three keys.
    EXPECT_EQ(general.MetaData.MetaOpenedItems.Count(), 3u);
    EXPECT_TRUE(general.VibroEnable);
}

}  // namespace
