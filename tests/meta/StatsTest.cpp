/*
 * Checks the numbers behind a hero's strength, first in plain stat sets and their helper
 * functions, then in the equip service working over a save and the game's equipment records. The
 * service tests write worn items and skills into the static save storage and then call Init, which
 * reads them, so the save has to be filled before that call. Results come back as stats, property
 * chances and one power number that combines both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "meta/stats/StatHelper.h"
#include "support/LogCapture.h"

namespace {

using game::CompareType;
using game::EquipPropertyType;
using game::ItemContainer;
using game::RarityType;
using game::Stat;
using game::Stats;
using game::StatType;

// Sums to 145, which is 100 + 30 + 30 / 2. Health stands first here, while the service's own base
// stats begin with Damage, so checks by index do not carry over between the two.
Stats Hero() {
    return Stats({Stat(StatType::Health, 100), Stat(StatType::Damage, 30), Stat(StatType::Dexterity, 30)});
}

TEST(Stats, SumsCountDexterityAtHalfAndScaleByRarityAndLevel) {
    EXPECT_DOUBLE_EQ(Hero().GetSum(), 145);
    // The factor is a rarity multiplier times the level: 1.1 x 2 = 2.2 for Rare and 1.4 x 3 = 4.2
    // for Ultimate. Dexterity is scaled in full, as its half weight belongs to the sum alone.
    const struct {
        RarityType rarity;
        int level;
        double factor;
    } cases[] = {{RarityType::Common, 1, 1}, {RarityType::Rare, 2, 2.2}, {RarityType::Ultimate, 3, 4.2}};
    for (const auto& c : cases) {
        const Stats scaled = Hero().GetUpdatedStats(c.rarity, c.level);
        ASSERT_EQ(scaled.StatsList().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(scaled.StatsList()[i].Type(), Hero().StatsList()[i].Type());
            EXPECT_NEAR(scaled.StatsList()[i].Value(), Hero().StatsList()[i].Value() * c.factor, 1e-9);
        }
    }
}

TEST(Stats, ComparisonRowsFollowTheFirstSet) {
    // The order differs from the hero's and Dexterity is left out, so matching by position would
    // fail. By type, Health 100 against 120 is Less and Damage 30 against 30 is Equals.
    const Stats other({Stat(StatType::Damage, 30), Stat(StatType::Health, 120)});
    const std::vector<game::StatComparisonResult> rows = game::StatHelper::CompareStats(Hero(), &other);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Type, StatType::Health);
    EXPECT_EQ(rows[0].Result, CompareType::Less);
    EXPECT_EQ(rows[1].Result, CompareType::Equals);
    // The second set lacks it: compared with 0.
    EXPECT_EQ(rows[2].Value2, 0);
    EXPECT_EQ(rows[2].Result, CompareType::More);
    // A null second set reads like an empty one, so the hero's 100, 30 and 30 all come out as
    // More.
    for (const auto& row : game::StatHelper::CompareStats(Hero(), nullptr))
        EXPECT_EQ(row.Result, CompareType::More);

    // Two powers: the verdict is the second one's, so More means the hero is stronger.
    EXPECT_EQ(game::StatHelper::CompareStats(200, 250).Result, CompareType::More);
    EXPECT_EQ(game::StatHelper::CompareStats(250, 200).Result, CompareType::Less);
    EXPECT_EQ(game::StatHelper::CompareStats(200, 200).Result, CompareType::Equals);
}

TEST(Stats, AutoLevelingScalesHealthAndTheRestApart) {
    const Stats base(
        {Stat(StatType::Health, 100), Stat(StatType::Damage, 20), Stat(StatType::Dexterity, 10)});
    const Stats same = game::StatHelper::AddAutoLeveling(base, 0, 0.8f, 0.6f);
    // At 5 levels Health grows by 0.8 a level, 100 x (1 + 5 x 0.8) = 500, and the rest by 0.6, so
    // Damage is 20 x 4 = 80 and Dexterity 10 x 4 = 40. The float factors are not exact decimals,
    // hence the wide tolerance below; at 0 levels nothing changes and the check can be exact.
    const Stats five = game::StatHelper::AddAutoLeveling(base, 5, 0.8f, 0.6f);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(same.StatsList()[i].Value(), base.StatsList()[i].Value());
    EXPECT_NEAR(five.GetStatValue(StatType::Health), 500, 1e-4);
    EXPECT_NEAR(five.GetStatValue(StatType::Damage), 80, 1e-4);
    EXPECT_NEAR(five.GetStatValue(StatType::Dexterity), 40, 1e-4);

    const std::vector<game::EquipProperty> props = {{RarityType::Common, EquipPropertyType::Dodge, 10}};
    EXPECT_FLOAT_EQ(game::StatHelper::ApplyAutoLeveling(props, 5)[0].Chance(), 15);
}

// The hero's stats and power over the game's own equipment records (the sword: Health 0,
// Damage 10, Dexterity 2; its Bleeding property from Rare, Combo from Epic).
class HeroStats : public ::testing::Test {
protected:
    // The storage is static and outlives a test, so it is reset at both ends.
    HeroStats() { game::SaveLoadService::ResetStorage(); }
    ~HeroStats() override { game::SaveLoadService::ResetStorage(); }

    static game::MetaData& Saved() { return game::SaveLoadService::Storage().GeneralData->MetaData; }
    // Changes the save alone. The service learns of the item in Init, so call this first.
    static void Wear(ItemContainer slot, game::EquipmentType type, RarityType rarity, int level) {
        game::MetaItemProgressData item;
        item.ItemType = type;
        item.RarityType = rarity;
        item.Level = level;
        item.Equppied = true;
        Saved().MetaOpenedItems[slot].push_back(item);
    }

    static engine::ContentRegistry Content() {
        engine::ContentRegistry content;
        game::RegisterGameContent(content);
        return content;
    }

    // Declaration order is construction order: the store needs the registry, the static data needs
    // the store, and the equip service needs the static data and the stats service.
    engine::ContentRegistry registry = Content();
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    game::StaticDataService staticData{store};
    game::MetaCharacterStatsService stats;
    game::MetaCharacterEquipService equip{nullptr, staticData, stats};
};

TEST_F(HeroStats, ANewSaveGivesTheBaseStatsAndAppliesThemOncePerSlot) {
    int applied = 0;
    auto counted = stats.OnStatsChanged().Subscribe([&](const Stats&) { ++applied; });
    equip.Init();
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(equip.GetStats().StatsList()[0].Type(), StatType::Damage)
        << "base order: Damage, Health, Dexterity";
    EXPECT_DOUBLE_EQ(equip.GetStats().GetStatValue(StatType::Health), 100);
    EXPECT_DOUBLE_EQ(equip.CalculateGeneralStatValue(), 145);
    EXPECT_TRUE(equip.GetEquipProperties().empty());
}

TEST_F(HeroStats, AWornRareSwordRaisedByTheStrengthSkill) {
    Wear(ItemContainer::Hand, game::EquipmentType::Sword, RarityType::Rare, 2);
    Saved().Skills[game::MetaSkillType::Strength].Value = 10;
    equip.Init();
    // (30 + 1.1 x 20) x 1.1; the missing Health and Dexterity skills read as 0.
    EXPECT_NEAR(equip.GetStats().GetStatValue(StatType::Damage), 57.2, 1e-9);
    // The sword adds 2 x 1.1 x 2 = 4.4, and the Strength skill leaves Dexterity alone.
    EXPECT_NEAR(equip.GetStats().GetStatValue(StatType::Dexterity), 30 + 1.1 * 4, 1e-9);
    EXPECT_DOUBLE_EQ(equip.GetStats().GetStatValue(StatType::Health), 100);
    // Critical from Common and Bleeding from Rare count; Combo waits for Epic.
    const auto chances = equip.GetPropertiesChances();
    EXPECT_FLOAT_EQ(*chances.Find(EquipPropertyType::CriticalDamage), 10);
    EXPECT_FLOAT_EQ(*chances.Find(EquipPropertyType::Bleeding), 5);
    EXPECT_FALSE(chances.Contains(EquipPropertyType::Combo));
    // The power's tenth is the single-precision 0.1.
    const double sum = 100 + 57.2 + (30 + 4.4) / 2;
    // The 15 is the sum of the two active chances, 10 + 5. Widening 0.1f keeps its rounding error,
    // and a plain 0.1 would miss the result by more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(equip.CalculateGeneralStatValue(), sum + static_cast<double>(0.1f) * 15);
}

// A plain record is level 1 and Common: its scaled stats are its base ones, and a stat of 0 is not active.
TEST_F(HeroStats, ActiveStatsAreTheItemsPositiveScaledOnes) {
    const game::DataEquip* sword = equip.GetItem(game::EquipmentType::Sword);
    ASSERT_NE(sword, nullptr);
    const auto active = game::StatHelper::GetActiveStats(*sword);
    EXPECT_FALSE(active.Contains(StatType::Health));
    ASSERT_TRUE(active.Contains(StatType::Damage) && active.Contains(StatType::Dexterity));
    EXPECT_DOUBLE_EQ(*active.Find(StatType::Damage), 10);
    EXPECT_DOUBLE_EQ(*active.Find(StatType::Dexterity), 2);
}

TEST_F(HeroStats, ChancesOfTheSameTypeAddUpAcrossWornItems) {
    // Armor and helmet both carry Dodge from Common: 8 and 4.
    Wear(ItemContainer::Body, game::EquipmentType::Armor, RarityType::Common, 1);
    Wear(ItemContainer::Head, game::EquipmentType::Iron_Helmet, RarityType::Common, 1);
    equip.Init();
    const std::vector<game::EquipProperty> props = equip.GetEquipProperties();
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].PropertyType(), EquipPropertyType::Dodge);
    EXPECT_FLOAT_EQ(props[0].Chance(), 12);
    EXPECT_FLOAT_EQ(props[0].CurrentChance(), 12);
}

TEST_F(HeroStats, ABrokenSaveKeepsItsItemsAndGetsItsSlotsBack) {
    // The save is broken in two ways: a slot is missing from the map, and an item whose type has
    // no record sits ahead of a good one.
    Saved().MetaOpenedItems.Remove(ItemContainer::Head);
    Wear(ItemContainer::Hand, game::EquipmentType::None, RarityType::Common, 1);
    Wear(ItemContainer::Hand, game::EquipmentType::Sword, RarityType::Common, 1);
    testsupport::LogCapture log;
    equip.Init();
    EXPECT_TRUE(Saved().MetaOpenedItems.Contains(ItemContainer::Head));
    ASSERT_EQ(Saved().MetaOpenedItems[ItemContainer::Hand].size(), 2u)
        << "an item without a record stays saved";
    ASSERT_EQ(equip.Items().Find(ItemContainer::Hand)->size(), 1u);
    EXPECT_TRUE(log.Contains("None"));

    // The item reads its record through its place in the save, wherever the save's list keeps it.
    const game::DataEquipPtr sword = equip.GetEquippedItem(ItemContainer::Hand);
    ASSERT_TRUE(sword);
    // Growing the capacity moves the elements to new memory, so a pointer kept to the old element
    // would dangle. The sword has index 1 in the save, behind the None item, although it is the
    // single entry in the service's own list.
    Saved().MetaOpenedItems[ItemContainer::Hand].reserve(64);
    Saved().MetaOpenedItems[ItemContainer::Hand][1].Level = 4;
    EXPECT_EQ(sword->Level(), 4);
}

}  // namespace
