/*
 * Checks how the chance of an equip property moves from roll to roll, and how the battle effect
 * manager rolls, holds, reports and drops effects. Scripted integer draws replace chance, so they
 * must be pushed before the call that rolls them. The first test drives a property directly from a
 * table; the second works through a fixture whose manager draws from the scripted source inside
 * its engine. The fixture's subscription records applied effects in a list, which the test counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "meta/effects/BattleEffect.h"
#include "meta/effects/BattleEffectManager.h"
#include "meta/effects/EquipProperty.h"

namespace {

using game::EquipPropertyType;
using game::RarityType;

// The three lists of a row run in parallel, one entry per roll. In the Bleeding row the base 10
// grows to 20, 40, 80 and 160, so the chance is not capped at 100, and the hit then gives 5, half
// of the base and not half of 160.
TEST(EquipProperty, RollsSucceedAtOrBelowTheChanceAndDecayOrGrow) {
    const struct {
        const char* what;
        EquipPropertyType type;
        float chance;
        std::vector<int> draws;
        std::vector<bool> success;
        std::vector<float> after;
    } cases[] = {
        {"a chance of 0 still hits a draw of 0", EquipPropertyType::Stun, 0, {0, 1}, {true, false}, {0, 0}},
        {"a draw equal to the chance hits", EquipPropertyType::Combo, 30, {30, 31}, {true, false}, {15, 30}},
        {"two hits halve twice, a miss goes back to the base",
         EquipPropertyType::Dodge,
         40,
         {10, 5, 50},
         {true, true, false},
         {20, 10, 40}},
        {"bleeding doubles on every miss and halves the base on a hit",
         EquipPropertyType::Bleeding,
         10,
         {99, 99, 99, 99, 0},
         {false, false, false, false, true},
         {20, 40, 80, 160, 5}},
    };
    for (const auto& c : cases) {
        engine::ScriptedRandom random;
        for (int d : c.draws)
            random.PushInt(d);
        game::EquipProperty property(RarityType::Common, c.type, c.chance);
        for (size_t i = 0; i < c.draws.size(); ++i) {
            // CanApplyEffect both rolls and moves the chance, so it runs once per draw and before
            // CurrentChance is read.
            EXPECT_EQ(property.CanApplyEffect(random), c.success[i]) << c.what << ", roll " << i;
            EXPECT_FLOAT_EQ(property.CurrentChance(), c.after[i]) << c.what << ", roll " << i;
        }
    }
}

// An effect that is not over until told.
class Lasting : public game::BattleEffect {
public:
    bool over = false;
    bool IsOver() const override { return over; }
};

class EffectManagerTest : public ::testing::Test {
protected:
    EffectManagerTest() {
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        // The raw pointer is taken before the move, because the engine owns the source afterwards
        // and the tests still need to push draws into it.
        random = scripted.get();
        engine.SetRandom(std::move(scripted));
        applied = manager.EffectApplied().Subscribe([this](EquipPropertyType type, double value) {
            seen.push_back({type, value});
        });
    }

    // Declaration order matters: the manager is built from the engine, and as members are
    // destroyed in reverse, the subscription goes before the list its handler writes to.
    engine::Engine engine;
    engine::ScriptedRandom* random = nullptr;
    game::BattleEffectManager manager{engine};
    std::vector<std::pair<EquipPropertyType, double>> seen;
    engine::Subscription applied;
};

TEST_F(EffectManagerTest, AHeldEffectStaysUntilTheCleanUpAndTheFirstOfATypeIsKept) {
    manager.Init({{RarityType::Common, EquipPropertyType::Stun, 50},
                  {RarityType::Common, EquipPropertyType::Stun, 100}});
    EXPECT_FLOAT_EQ(manager.GetProperty(EquipPropertyType::Stun)->Chance(), 50)
        << "the first of a type is used";

    random->PushInt(0);
    auto first = std::make_shared<game::StunEffect>();
    manager.TryApplyEffect(EquipPropertyType::Stun, first, true);
    // A draw of 0 hits even at a chance of 0, so this roll succeeds whatever the first hit did to
    // the chance.
    random->PushInt(0);
    manager.TryApplyEffect(EquipPropertyType::Stun, std::make_shared<game::StunEffect>(), true);
    EXPECT_EQ(manager.GetEffect(EquipPropertyType::Stun), first);
    EXPECT_EQ(seen.size(), 2u) << "each success is applied and reported, held or not";

    random->PushInt(99);
    manager.TryApplyEffect(EquipPropertyType::Dodge, std::make_shared<game::DodgeEffect>(), true);
    EXPECT_FALSE(manager.HasEffect(EquipPropertyType::Dodge)) << "no property, no roll";

    auto lasting = std::make_shared<Lasting>();
    // AcceptEffect stores the effect under its type without a property for it, which Poison lacks
    // here.
    manager.AcceptEffect(EquipPropertyType::Poison, lasting, true);
    manager.Clear();
    EXPECT_FALSE(manager.HasEffect(EquipPropertyType::Stun));
    EXPECT_TRUE(manager.HasEffect(EquipPropertyType::Poison));
    lasting->over = true;
    manager.Clear();
    EXPECT_FALSE(manager.HasEffect(EquipPropertyType::Poison));

    manager.ApplyEffect(EquipPropertyType::Combo, nullptr);
    // The three are the two stuns and the accepted Poison.
    EXPECT_EQ(seen.size(), 3u) << "none applies nothing";
}

}  // namespace
