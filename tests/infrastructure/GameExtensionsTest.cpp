/*
 * Exercises static game helpers: weighted choice, percentages, colours, level numbering, offline
 * time and scene tree searches. Most cases are plain inputs with expected results, and random
 * draws are scripted so that each choice is repeatable. The level tests share a fixture that sets
 * the list of core levels and supplies save data and a clock. That list is static state, so its
 * order fixes the expected numbers and it is set again for each test.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameProperties.h"

namespace {

using namespace game;
using savetest::SaveFixture;

// The draw is scaled by the sum of the weights, then each weight is subtracted until the rest is
// below the next one. For weights 1, 1, 2 and a draw of 0.49, t is 1.96, then 0.96, which is below
// 1, so index 1 is chosen. The comparison is strict, which is why a zero weight is skipped even at
// t = 0. An empty list gives -1.
TEST(GameExtensionsTest, RandomIndexWalksTheWeights) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int expected;
    };
    const Case cases[] = {
        {{1, 1, 2}, 0.5f, 2},  // t = 2: not below 1, t = 1: not below 1, t = 0: below 2
        {{1, 1, 2}, 1.0f, 2},  // past every weight: the last
        {{1, 1, 2}, 0.0f, 0}, {{1, 1, 2}, 0.49f, 1}, {{0, 3}, 0.0f, 1},  // a zero weight is never drawn
        {{5}, 1.0f, 0},       {{}, 0.5f, -1},
    };
    for (const Case& c : cases) {
        // A new source for each case keeps a draw that was not consumed from reaching the next
        // one.
        engine::ScriptedRandom random;
        random.PushFloat(c.draw);
        EXPECT_EQ(GameExtensions::GetRandomIndex(c.weights, random), c.expected) << c.draw;
    }
}

TEST(GameExtensionsTest, PercentAndColours) {
    EXPECT_DOUBLE_EQ(GameExtensions::GetPercentValue(250, 20), 50);
    EXPECT_EQ(GameExtensions::GetItemColor(RarityType::Common, false),
              engine::Color(133 / 255.f, 125 / 255.f, 140 / 255.f));
    EXPECT_EQ(GameExtensions::GetItemColor(RarityType::Ultimate, true),
              engine::Color(247 / 255.f, 157 / 255.f, 157 / 255.f));
    EXPECT_EQ(GameExtensions::GetRewardColor(CurrencyType::Gold, true),
              engine::Color(130 / 255.f, 85 / 255.f, 0));
    EXPECT_EQ(GameExtensions::GetRewardColor(CurrencyType::Small_Box, false), engine::Color::Clear());
    // In turn: empty text, no leading hash, five digits, digits that are not hexadecimal, and
    // seven digits. Each gives the clear colour instead of a partly read one.
    for (const char* bad : {"", "857D8C", "#857D8", "#GG7D8C", "#857D8C0"})
        EXPECT_EQ(GameExtensions::ParseColor(bad), engine::Color::Clear()) << bad;
    // Eight digits carry alpha in the last pair: 80 in hexadecimal is 128, so alpha is 128 / 255.
    EXPECT_EQ(GameExtensions::ParseColor("#FF000080"), engine::Color(1, 0, 0, 128 / 255.f));
}

class LevelIndex : public SaveFixture {
protected:
    // Positions count from 1 in this order, so Vikings_Location_1 is 3 and Pirates_Location_1 is
    // 5.
    LevelIndex() {
        GameExtensions::SetCoreLevels({"Story_Location_1", "Story_Location_2", "Vikings_Location_1",
                                       "Vikings_Location_2", "Pirates_Location_1"});
    }
};

TEST_F(LevelIndex, PositionsAmongTheCoreLevels) {
    EXPECT_EQ(GameExtensions::GetLevelIndex("Vikings_Location_1"), 3);
    EXPECT_EQ(GameExtensions::GetLevelIndex(LocationType::Pirates, LevelType::Location_1), 5);
    // A level that is not in the list counts as position 1, the same answer as for the first
    // level.
    EXPECT_EQ(GameExtensions::GetLevelIndex(LocationType::Aztecs, LevelType::Location_1), 1);
    EXPECT_EQ(GameExtensions::GetCurrentLevel(), "Story_Location_1");
    EXPECT_EQ(GameExtensions::GetCurrentLevelIndex(), 1);
    // The current level's name is put together from these two saved fields, so changing them moves
    // both the name and the index.
    SaveLoadService::Storage().GeneralData->CurrentLocation = LocationType::Vikings;
    SaveLoadService::Storage().GeneralData->CurrentLevel = LevelType::Location_2;
    EXPECT_EQ(GameExtensions::GetCurrentLevel(), "Vikings_Location_2");
    EXPECT_EQ(GameExtensions::GetCurrentLevelIndex(), 4);
}

TEST_F(LevelIndex, NumberShownOnALockedEvent) {
    struct Case {
        LocationType location;
        LevelType level;
        int expected;
    };
    // Vikings Location_2 shows its own position, 4. Vikings Location_1 stands at 3 but shows 4 as
    // a first level. Pirates Location_1 has no next position and falls back to 1.
    const Case cases[] = {
        {LocationType::Vikings, LevelType::Location_2, 4},
        {LocationType::Story, LevelType::Location_2, 2},
        {LocationType::Story, LevelType::Location_1, 2},  // a first level shows the next position
        {LocationType::Vikings, LevelType::Location_1, 4},
        {LocationType::Pirates, LevelType::Location_1, 1},  // the last record
        {LocationType::Aztecs, LevelType::Location_3, 1},   // no record
        {LocationType::Aztecs, LevelType::Location_1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameExtensions::GetLevelIndexEventEnterPanel(c.location, c.level), c.expected)
            << GameExtensions::GetLevelName(c.location, c.level);
    // Location_2 now leads the list and shows 1: the number comes from the position in the list,
    // not from the digit in the name.
    GameExtensions::SetCoreLevels({"Story_Location_2", "Story_Location_3"});
    EXPECT_EQ(GameExtensions::GetLevelIndexEventEnterPanel(LocationType::Story, LevelType::Location_2), 1);
}

TEST_F(LevelIndex, OfflineTimeFromTheLastDate) {
    GeneralData& general = *SaveLoadService::Storage().GeneralData;
    general.LastDate = "2024-03-30 20:50:00Z";
    // The limit is inclusive, as the zero case below shows: no time passed still satisfies a limit
    // of 0.
    EXPECT_TRUE(GameExtensions::IsOfflineTimeMore(10, clock));
    EXPECT_FALSE(GameExtensions::IsOfflineTimeMore(10.5f, clock));
    general.LastDate = "";
    EXPECT_TRUE(GameExtensions::IsOfflineTimeMore(0, clock));
    EXPECT_FALSE(GameExtensions::IsOfflineTimeMore(1, clock));
    // An empty date is now: no part of a second has passed either.
    clock.Advance(std::chrono::milliseconds(900));
    EXPECT_FALSE(GameExtensions::IsOfflineTimeMore(0.01f, clock));
}

TEST(GameExtensionsTest, FindChildByNameSearchesDepthFirst) {
    engine::Engine engine;
    engine::GameObject& root = engine.CreateObject("Root");
    engine::GameObject& a = engine.CreateObject("A", &root);
    // This Target lies three levels down, under A and X, while the next one is a direct child of
    // the root created later. Depth first finishes the branch of A before it looks at the root's
    // second child, so the deeper one is found.
    engine::GameObject& deep = engine.CreateObject("Target", &engine.CreateObject("X", &a));
    engine.CreateObject("Target", &root);
    EXPECT_EQ(GameExtensions::FindChildByName(root.GetTransform(), "Target"), &deep.GetTransform());
    // The search covers descendants only; the starting transform is not matched by its own name.
    EXPECT_EQ(GameExtensions::FindChildByName(root.GetTransform(), "Root"), nullptr);
    EXPECT_EQ(GameExtensions::FindChildByName(root.GetTransform(), "Nowhere"), nullptr);

    GameExtensions::SetLayerRecursively(root, 5);
    EXPECT_EQ(deep.Layer(), 5);
    EXPECT_EQ(root.Layer(), 5);
}

}  // namespace
