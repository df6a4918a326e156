/*
 * Plays scripted duels between two fighters and checks their health, their effects and whose turn
 * it is. Duel clears away earlier fighters, queues the random draws, adds a new pair and starts
 * the battle; FirstHit then runs the clock until the opening strike has been dealt with. Some
 * tests let the turns run in time, while others apply an effect or enter a turn state by hand to
 * look at one step alone. The queued draws have to match the order in which the turn rolls them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "meta/ArenaTestSupport.h"
#include "meta/effects/PoisonEffect.h"
#include "meta/units/states/MetaWarriorTurnStates.h"

namespace {

using game::EquipProperty;
using game::EquipPropertyType;
using game::MetaEnemy;
using game::RarityType;

// The tests pair this chance of 100 with a draw of 0, so the first roll succeeds.
EquipProperty Sure(EquipPropertyType type) {
    return {RarityType::Common, type, 100};
}

// Two fighters made here face each other 2.5 apart at the battle point: the attacker (dexterity 10,
// damage 30, health 100) strikes first. Draws are scripted in the order the turn rolls them.
class TurnTest : public arenatest::ArenaFixture {
protected:
    // The scene's own player and enemies are taken out before StartArena, so that they do not join
    // the fighters made by Duel.
    TurnTest() {
        sceneData->Player = nullptr;
        sceneData->Enemies.clear();
        StartArena();
    }

    // The fighters of an earlier duel are gone first, so none of them takes a scripted draw.
    void Duel(std::vector<EquipProperty> attackerProps, std::vector<EquipProperty> defenderProps,
              double defenderHealth = 100, double attackerDamage = 30, double defenderDexterity = 5,
              const std::vector<int>& draws = {}) {
        for (game::MetaWarrior* old : Battle().Fighters()) {
            Battle().RemoveWarrior(*old);
            old->GetGameObject().Destroy();
        }
        Frames(1);
        // Queued before the new pair exists, so the draws are ready when its first turn rolls.
        for (int d : draws)
            random->PushInt(d);
        // Opens the fight through dexterity 10 against the default 5. It is also added first,
        // which decides when both are equal.
        attacker = &AddFighter("Attacker", {300, 0, -1.5f}, StatsOf(100, attackerDamage, 10),
                               std::move(attackerProps));
        defender = &AddFighter("Defender", {300, 0, 1}, StatsOf(defenderHealth, 20, defenderDexterity),
                               std::move(defenderProps));
        defender->GetTransform().SetEulerAngles({0, 180, 0});
        Frames(1);
        Battle().GoToArena();
        Battle().CheckState();
    }
    double DefenderHp() const { return defender->Health()->Value(); }
    // Until the attacker's first turn has ended: its hit landed and it no longer may attack, or it
    // won an extra attack.
    void FirstHit() {
        // A dodged strike leaves health at 100, so a Dodge effect held by the defender ends the
        // wait too. The check needs a defender that starts with 100; with less, the wait would end
        // at once.
        ASSERT_TRUE(Until(
            [&] {
                return defender->Health()->Value() < 100 ||
                       defender->EffectManager()->HasEffect(EquipPropertyType::Dodge);
            },
            2));
        // Long enough for the turn to pass on after the hit, and short enough that no second
        // strike lands before the checks.
        Seconds(0.45);
    }

    MetaEnemy* attacker = nullptr;
    MetaEnemy* defender = nullptr;
};

TEST_F(TurnTest, OneTurnWithScriptedDraws) {
    // Health starts at 100: a hit of 30 leaves 70, a critical of 60 leaves 40, bleeding takes 25
    // and leaves 75, and with a critical it takes 50. In the dodge case the hit takes nothing and
    // the poison's tick takes a tenth, which leaves 90.
    const struct {
        const char* what;
        std::vector<EquipProperty> attacker, defender;
        std::vector<int> draws;
        double hp;
        bool attackerAgain;
        std::vector<EquipPropertyType> defenderHolds;
    } cases[] = {
        {"a plain hit of the damage stat", {}, {}, {}, 70, false, {}},
        {"a critical doubles it", {Sure(EquipPropertyType::CriticalDamage)}, {}, {0}, 40, false, {}},
        {"bleeding deals a quarter of the maximum instead",
         {Sure(EquipPropertyType::Bleeding)},
         {},
         {0},
         75,
         false,
         {}},
        {"bleeding with a critical deals half",
         {Sure(EquipPropertyType::CriticalDamage), Sure(EquipPropertyType::Bleeding)},
         {},
         {0, 0},
         50,
         false,
         {}},
        // The poison's first tick comes at once, at the defender's turn start, and is not dodged.
        {"a dodge takes nothing, and poison still lands",
         {Sure(EquipPropertyType::Poison)},
         {Sure(EquipPropertyType::Dodge)},
         {0, 0, 99},
         90,
         false,
         {EquipPropertyType::Poison}},
        {"a combo attacks again", {Sure(EquipPropertyType::Combo)}, {}, {0}, 70, true, {}},
    };
    for (const auto& c : cases) {
        Duel(c.attacker, c.defender, 100, 30, 5, c.draws);
        FirstHit();
        EXPECT_DOUBLE_EQ(DefenderHp(), c.hp) << c.what;
        EXPECT_EQ(attacker->CanAttack, c.attackerAgain) << c.what;
        EXPECT_EQ(defender->CanAttack, !c.attackerAgain) << c.what;
        for (EquipPropertyType held : c.defenderHolds)
            EXPECT_TRUE(defender->EffectManager()->HasEffect(held))
                << c.what << ": " << engine::EnumToString(held);
        EXPECT_EQ(random->PendingInts(), 0u) << c.what << ": every scripted draw was rolled";
    }
}

TEST_F(TurnTest, AStunnedFighterLosesItsWholeTurn) {
    Duel({Sure(EquipPropertyType::Stun)}, {{RarityType::Common, EquipPropertyType::Regeneration, 20}}, 100,
         30, 5, {0});
    FirstHit();
    // The defender's turn went straight back: no regeneration, no hit of its own.
    EXPECT_TRUE(attacker->CanAttack);
    EXPECT_FALSE(defender->CanAttack);
    EXPECT_FALSE(defender->EffectManager()->HasEffect(EquipPropertyType::Stun));
    // A regeneration turn would have halved the chance, so the untouched 20 shows that the effects
    // of the turn start were skipped as well.
    EXPECT_FLOAT_EQ(defender->EffectManager()->GetProperty(EquipPropertyType::Regeneration)->CurrentChance(),
                    20);
    EXPECT_DOUBLE_EQ(DefenderHp(), 70);
    random->PushInt(99);
    ASSERT_TRUE(Until([&] { return DefenderHp() < 70; }, 3));
    EXPECT_DOUBLE_EQ(DefenderHp(), 40) << "the attacker struck again";
}

TEST_F(TurnTest, EqualDexterityGoesToTheFighterAddedFirst) {
    Duel({}, {}, 100, 30, 10);
    EXPECT_TRUE(attacker->CanAttack);
    EXPECT_FALSE(defender->CanAttack);
}

TEST_F(TurnTest, BelowOneAfterAHitIsDeathButPoisonKillsNobody) {
    Duel({}, {}, 1.05);
    game::PoisonEffect poison(*attacker);
    poison.ApplyEffect();
    EXPECT_DOUBLE_EQ(DefenderHp(), 1.05) << "the first application deals nothing";
    // The effect is built from the attacker but drains the defender. This second application takes
    // a tenth, 1.05 - 0.105 = 0.945, which is below 1 and still no death.
    poison.ApplyEffect();
    EXPECT_LT(DefenderHp(), 1);
    EXPECT_FALSE(defender->IsDying()) << "poison reduces health without a death check";

    // The next ordinary hit kills: the death is reported, and two seconds later the fight is won.
    ASSERT_TRUE(Until([&] { return defender->IsDying(); }, 2));
    EXPECT_FALSE(defender->InCombat());
    EXPECT_EQ(Battle().Fighters().size(), 1u);
    const double left = DefenderHp();
    defender->ApplyDamage(10, false);
    EXPECT_DOUBLE_EQ(DefenderHp(), left) << "a dying fighter takes no more damage";
    Seconds(2.2);
    EXPECT_EQ(Saved().WinCount, 1);
    EXPECT_EQ(Battle().CurrentState(), game::MetaStates::Chest);
}

TEST_F(TurnTest, PoisonTicksThreeTimesAndADodgedTickStillCounts) {
    // Even with a chance of 0 a draw of 0 dodges, while a draw of 99 does not.
    Duel({}, {{RarityType::Common, EquipPropertyType::Dodge, 0}}, 100);
    game::BattleEffectManager& effects = *defender->EffectManager();
    std::vector<std::pair<EquipPropertyType, double>> seen;
    auto applied = effects.EffectApplied().Subscribe([&](EquipPropertyType type, double value) {
        seen.push_back({type, value});
    });
    auto poison = std::make_shared<game::PoisonEffect>(*attacker);
    effects.AcceptEffect(EquipPropertyType::Poison, poison, true);
    effects.AcceptEffect(EquipPropertyType::Poison, std::make_shared<game::PoisonEffect>(*attacker), true);
    ASSERT_EQ(seen.size(), 2u) << "a second poison shows its icon";
    EXPECT_EQ(seen[1].second, 1);
    EXPECT_EQ(effects.GetEffect(EquipPropertyType::Poison), poison) << "and neither stacks nor refreshes";

    random->PushInt(99);  // the first tick is not dodged
    // A tick takes a tenth of the current health: 100 to 90, nothing when dodged, then 90 to 81.
    // Accepting the effect took nothing, or the first tick would not end at 90.
    effects.ApplyHoldEffect(EquipPropertyType::Poison);
    EXPECT_DOUBLE_EQ(DefenderHp(), 90);
    random->PushInt(0);  // the second is
    effects.ApplyHoldEffect(EquipPropertyType::Poison);
    EXPECT_DOUBLE_EQ(DefenderHp(), 90);
    EXPECT_EQ(poison->TurnsLeft(), 1);
    random->PushInt(99);
    effects.ApplyHoldEffect(EquipPropertyType::Poison);
    EXPECT_DOUBLE_EQ(DefenderHp(), 81);
    EXPECT_TRUE(poison->IsOver());
    effects.Clear();
    EXPECT_FALSE(effects.HasEffect(EquipPropertyType::Poison));
}

TEST_F(TurnTest, RegenerationAndHealthStealDecayTurnByTurn) {
    Duel({{RarityType::Common, EquipPropertyType::HealthSteal, 20}},
         {{RarityType::Common, EquipPropertyType::Regeneration, 20}});
    Battle().Die(*attacker);  // out of the fight, so no hit lands meanwhile
    // The turn states are entered by hand below, so both targets are set by hand as well.
    defender->Target = attacker->GetTransform();
    attacker->Target = defender->GetTransform();
    defender->Health()->Reduce(50);
    auto* machine = defender->GetGameObject().GetComponent<game::MetaWarriorStateMachine>();
    // From 50 the heals are 10, 5, 2.5 and 1.25, halved from turn to turn. The fifth turn start
    // heals nothing, as the regeneration has run out by then.
    const double expected[] = {60, 65, 67.5, 68.75, 68.75};
    for (double hp : expected) {
        machine->SwitchState<game::MetaWarriorStartTurnState>();
        EXPECT_DOUBLE_EQ(DefenderHp(), hp);
    }

    // Steal is 20 % halved at every end of turn; a held dodge blocks the heal, not the halving.
    attacker->Health()->Reduce(50);
    defender->EffectManager()->AcceptEffect(EquipPropertyType::Dodge, std::make_shared<game::DodgeEffect>(),
                                            true);
    // Die took the attacker out of the fight, so it joins again before its end-of-turn state runs.
    Battle().AddWarrior(*attacker);
    auto* attackerMachine = attacker->GetGameObject().GetComponent<game::MetaWarriorStateMachine>();
    attackerMachine->SwitchState<game::MetaWarriorEndTurnState>();
    EXPECT_DOUBLE_EQ(attacker->Health()->Value(), 50);
    defender->EffectManager()->RemoveEffect(EquipPropertyType::Dodge);
    // The blocked turn end already cut 20 to 10, and this one cuts it to 5 before it heals: 30 x
    // 0.05 = 1.5. Healing ahead of the halving would give 3.
    attackerMachine->SwitchState<game::MetaWarriorEndTurnState>();
    EXPECT_DOUBLE_EQ(attacker->Health()->Value(), 51.5) << "5 % of the damage stat of 30";
}

}  // namespace
