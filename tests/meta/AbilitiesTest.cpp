/*
 * Drives the hero's abilities in a running arena fight, from a tap or key press to the damage or
 * healing it causes. A request goes into the ability manager's queue, a later visit takes one from
 * it, and the reload time then shows that it fired. Skills are stored in the save first, the fight
 * is started next, and some tests skip the service or the queue to time a single ability. The last
 * test needs no arena and checks only the reload text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "infrastructure/windows/WindowsService.h"
#include "meta/ArenaTestSupport.h"
#include "meta/abilities/AbilityManager.h"
#include "meta/abilities/AbilityService.h"
#include "meta/abilities/MetaAbilitiesPanel.h"
#include "meta/effects/HealEffects.h"

namespace {

using game::AbilityType;
using game::MetaSkillType;

// The hero's abilities in a fight of the game's own arena.
class Abilities : public arenatest::ArenaFixture {
protected:
    game::MetaPlayer* Hero() { return Find<game::MetaPlayer>(); }
    game::MetaEnemy* Enemy() { return Find<game::MetaEnemy>(); }
    game::AbilityService& Service() { return arena.Resolve<game::AbilityService>(); }
    // Needs a hero on the field, so it is usable only once StartFight() has passed.
    game::AbilityManager& Manager() { return *Hero()->Abilities; }
    // Replaces the skill's whole saved entry. The tests call it before StartFight(), and a skill
    // without an entry shows up as a locked button.
    static void Own(MetaSkillType skill, float value) { Saved().Skills[skill] = {.Level = 1, .Value = value}; }
    // The hero appears only after the arena is entered, and its health may follow later, so the
    // first wait asks for both. The function returns void because ASSERT_TRUE leaves the enclosing
    // function with a bare return.
    void StartFight() {
        StartArena();
        Enter();
        ASSERT_TRUE(Until([&] { return Hero() && Hero()->Health(); }, 1));
        Battle().GoToArena();
        ASSERT_TRUE(Until([&] { return Enemy() && Enemy()->InCombat(); }, 5));
    }
};

TEST_F(Abilities, TwoTapsFireInOrderOnePerVisitAndTheFireballLandsAfterItsFlight) {
    Own(MetaSkillType::Fireball, 100);
    Own(MetaSkillType::Healing, 10);
    StartFight();
    game::AbilityBase& fireball = *Manager().GetAbility(AbilityType::Fireball);
    game::AbilityBase& healing = *Manager().GetAbility(AbilityType::Healing);
    const double enemyHp = Enemy()->Health()->Value();
    Service().UseAbility(AbilityType::Fireball);
    Service().UseAbility(AbilityType::Healing);
    EXPECT_TRUE(Manager().AbilityInQueue(AbilityType::Healing));
    ASSERT_TRUE(Until([&] { return fireball.ReloadLeft() > 0; }, 2));
    EXPECT_EQ(healing.ReloadLeft(), 0) << "the second waits for the next visit";
    EXPECT_TRUE(Manager().AbilityInQueue(AbilityType::Healing));
    // If the enemy has died by now, Find gives null and the target is expected to be null as well.
    EXPECT_EQ(fireball.Target(), Enemy() ? &Enemy()->GetTransform() : nullptr);
    ASSERT_TRUE(Until([&] { return healing.ReloadLeft() > 0; }, 3));
    EXPECT_FALSE(Manager().AbilityInQueue());
    // A missing enemy counts as 0 health, so a kill passes as damage too.
    EXPECT_LT(Enemy() ? Enemy()->Health()->Value() : 0.0, enemyHp) << "the fireball has landed";
}

TEST_F(Abilities, AFireballHitsOnlyAfterItsFlightAndCanBeDodged) {
    Own(MetaSkillType::Fireball, 100);
    StartFight();
    game::MetaEnemy& enemy = *Enemy();
    // Out of reach of the hero's own blows for the test.
    Hero()->CanAttack = false;
    enemy.CanAttack = false;
    Hero()->Target = enemy.GetTransform();
    // No blows are exchanged from here on, so the fireball alone can change this value. It must
    // still be the same after 0.5 seconds and lower after 0.7, which puts the hit between the two.
    // With a skill value of 100 the loss equals the hero's Damage stat.
    const double before = enemy.Health()->Value();
    Manager().AddInQueue(AbilityType::Fireball);
    Manager().UseAbility();
    Seconds(0.5);
    EXPECT_EQ(enemy.Health()->Value(), before) << "still in the hand";
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(enemy.Health()->Value(), before - Hero()->Stats.GetStatValue(game::StatType::Damage));

    // A dodge of 100 takes chance out of the result. The 0.8 seconds waited below exceed the 0.7
    // in which the first fireball had landed, so unchanged health means a dodge and not a fireball
    // still in flight.
    enemy.EffectManager()->Init({game::EquipProperty(game::RarityType::Common, game::EquipPropertyType::Dodge, 100)});
    const double dodging = enemy.Health()->Value();
    Manager().AddInQueue(AbilityType::Fireball);
    Manager().UseAbility();
    Seconds(0.8);
    EXPECT_EQ(enemy.Health()->Value(), dodging);
}

TEST_F(Abilities, HealingPaysItsPercentPlusTheRecordsValueAlsoAtFullHealth) {
    Own(MetaSkillType::Healing, 0);
    StartFight();
    game::AbilityBase& healing = *Manager().GetAbility(AbilityType::Healing);
    double reported = 0;
    // The health is full and can't rise, so the amount is read from the change event instead,
    // which reports the healing all the same.
    auto sub = Hero()->Health()->Changed().Subscribe([&](double amount, bool heal) {
        if (heal)
            reported = amount;
    });
    // With 100 health, 10 percent gives 10, and the record's 20 make it 30; at 0 percent only the
    // 20 remain.
    const struct {
        float percent;
        double expected;  // of 100 health; the record adds 20
    } cases[] = {{0, 20}, {10, 30}};
    for (const auto& c : cases) {
        Saved().Skills.Find(MetaSkillType::Healing)->Value = c.percent;
        // Execute() is called directly, past the queue, so both cases run back to back.
        healing.Execute();
        EXPECT_DOUBLE_EQ(reported, c.expected) << c.percent;
        EXPECT_EQ(Hero()->Health()->Value(), Hero()->Health()->MaxValue());
    }
}

// No skill is stored before the fight, so every button in the panel is expected to be locked.
TEST_F(Abilities, ALockedButtonTakesNoTapButItsKeyStillFires) {
    StartFight();
    auto* panel = level.Resolve<game::WindowsService>().Get<game::MetaAbilitiesPanel>(game::WindowId::MetaAbilitiesPanel);
    ASSERT_TRUE(panel) << "the fight opened the ability buttons";
    Frames(2);
    for (auto* widget : panel->GetGameObject().GetComponentsInChildren<game::MetaBattleSkillWidget>(true)) {
        EXPECT_FALSE(widget->Button->Interactable()) << engine::EnumToString(widget->Type);
        EXPECT_EQ(widget->Button->GetGameObject().GetComponent<engine::Image>()->GetSprite(), widget->LockSprite);
    }
    engine.GetInput().InjectKeyPress(engine::KeyCode::J);
    Frames(3);
    // After three frames the fireball may still be waiting or may have fired already, so either a
    // queued entry or a running reload proves that the key was taken.
    EXPECT_TRUE(Manager().AbilityInQueue(AbilityType::Fireball) ||
                Manager().GetAbility(AbilityType::Fireball)->ReloadLeft() > 0);
    Battle().Win();
    Frames(2);
    EXPECT_FALSE(level.Resolve<game::WindowsService>().Has(game::WindowId::MetaAbilitiesPanel));
}

// The text is rounded and not cut, 3.456 becoming 3.46, and the separator is a point.
TEST(AbilityReloadText, TwoDecimalsInvariant) {
    EXPECT_EQ(game::MetaBattleSkillWidget::SecondsText(0), "0.00");
    EXPECT_EQ(game::MetaBattleSkillWidget::SecondsText(3.456f), "3.46");
}

}  // namespace
