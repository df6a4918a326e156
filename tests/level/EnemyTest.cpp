/*
 * Checks battle enemies and what depends on them: health bars, damage numbers, bosses, gates with
 * archers, a tutorial dummy and ships that sail in. An enemy's health lives in a saved record
 * keyed by scene name and place under the battle object. A record already there when the enemy is
 * made is taken over, which is how the tests play a restart. Damage comes from OnClick or from
 * ApplyDamage, whose flag is true for a tap and false for a warrior's blow. Frames and Seconds
 * move animations and timers on, while a death takes effect within the call that causes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/helpers/SetLinkWrapper.h"
#include "infrastructure/shared/GameExtensions.h"
#include "level/BattleTestSupport.h"
#include "level/battle/Boss.h"
#include "level/battle/DamageWidget.h"
#include "level/battle/EnemyDiedTriggerComponent.h"
#include "level/battle/Gates.h"
#include "level/battle/GatesWithArchers.h"
#include "level/battle/ShipController.h"
#include "level/battle/TutorialEnemy.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace {

using game::SubTaskId;

class EnemyTest : public battletest::BattleFixture {
protected:
    // The leaderboard events are shared by the whole program, so a listener left by one test could
    // still be called in the next.
    ~EnemyTest() override { game::LeaderboardTaskEvents::ClearAllListeners(); }

    // Reads the saved record and not the health bar, so a check through it also shows that the
    // damage was stored.
    static double Hp(const game::Enemy& enemy) { return enemy.PersistentData()->Hp; }
    // Has to run before the enemy with this id is made, because the record is taken over at
    // creation. A record already stored under the id is replaced.
    static void Save(const std::string& id, double hp, bool isBoss = false, bool inFight = false) {
        game::EnemyPersistentData record;
        record.Hp = hp;
        record.IsBoss = isBoss;
        record.InFight = inFight;
        Storage().OtherData.Enemies.InsertOrAssign(id, record);
    }
    // The id the next enemy made under the battle object takes.
    std::string NextId() {
        // The count of children now is the index the next enemy gets: with one enemy there, the
        // next is number 1. Ask right before adding, as an enemy made in between would take the
        // id.
        return game::Enemy::MakeId(engine.ActiveScene().Name(), static_cast<int>(battleRoot->ChildCount()));
    }
    static bool CollidesNow(const game::Enemy& enemy) { return enemy.Collider->Enabled(); }
    // Archers on the gates' walls, each with the enemies' animator.
    std::vector<engine::Animator*> AddArchers(game::GatesWithArchers& gates, int count) {
        // The returned pointers let a test look at an archer after the gates have dropped it from
        // their list.
        std::vector<engine::Animator*> archers;
        for (int i = 0; i < count; ++i) {
            auto& a = engine.CreateObject("Archer_" + std::to_string(i), &gates.GetGameObject())
                          .AddComponent<engine::Animator>();
            a.SetController(Controller());
            archers.push_back(&a);
            gates.Archers.emplace_back(&a);
        }
        return archers;
    }
};

TEST_F(EnemyTest, ANewEnemyMakesItsRecordAtFullHealthAndARestartReadsItBack) {
    game::Enemy& fresh = AddEnemy("Fresh", {0, 0, 30}, 12);
    EXPECT_EQ(fresh.ID(), game::Enemy::MakeId(engine.ActiveScene().Name(), 0));
    ASSERT_NE(fresh.PersistentData(), nullptr);
    EXPECT_EQ(Hp(fresh), 12);
    EXPECT_FALSE(fresh.PersistentData()->IsBoss);

    // As after a restart: half beaten, and dead.
    Save(NextId(), 5);
    game::Enemy& beaten = AddEnemy("Beaten", {0, 0, 32}, 12);
    EXPECT_EQ(Hp(beaten), 5);
    EXPECT_TRUE(beaten.GetGameObject().ActiveSelf());
    EXPECT_EQ(beaten.HealthBar->TextMesh->GetText(), "5");
    Save(NextId(), 0);
    game::Enemy& dead = AddEnemy("Dead", {0, 0, 34}, 12);
    EXPECT_FALSE(dead.GetGameObject().ActiveSelf()) << "a dead plain enemy comes back hidden";
    // One record was made by Fresh and two were saved by hand; a fourth would mean that an enemy
    // had passed over the record waiting for it.
    EXPECT_EQ(Storage().OtherData.Enemies.Count(), 3u);
}

TEST_F(EnemyTest, ATapHurtsWithTheTapDamageAndReactsWithoutStrikingBack) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 10}, 10);
    Frames(1);
    enemy.OnClick();
    EXPECT_EQ(Hp(enemy), 9) << "no workshop: a tap deals 1";
    EXPECT_EQ(State(enemy), "ApplyDamage");
    EXPECT_FALSE(enemy.AttackInProgress());
    EXPECT_NE(engine.FindObjectOfType<game::DamageWidget>(), nullptr);
    // By this time a warrior's blow would have led to a strike, as the next test shows, so a
    // wrongly started one would be visible here.
    Seconds(kHitSeconds + 0.2);
    EXPECT_NE(State(enemy), "Attack") << "a tap never makes it strike";
    EXPECT_FALSE(enemy.Weapon->Collider->Enabled());
}

TEST_F(EnemyTest, AWarriorsHitDuringAStrikeHurtsButStartsNoNewReaction) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 10}, 100);
    Frames(1);
    // The strike counts as in progress from the blow on, although the reaction plays first. That
    // is why the reaction and the flag are checked together.
    enemy.ApplyDamage(10, false);
    EXPECT_TRUE(enemy.AttackInProgress());
    EXPECT_EQ(State(enemy), "ApplyDamage");
    Seconds(kHitSeconds + 0.1);
    EXPECT_EQ(State(enemy), "Attack") << "it strikes back after its reaction";
    EXPECT_TRUE(enemy.Weapon->Collider->Enabled());

    // Health and animation are handled apart: the blow brings 100 - 10 - 10 = 80, yet the strike
    // plays on. The frame that follows gives the animator time to show a new reaction if one had
    // been asked for.
    enemy.ApplyDamage(10, false);
    EXPECT_EQ(Hp(enemy), 80);
    Frames(1);
    EXPECT_EQ(State(enemy), "Attack") << "no new reaction while the strike runs";
    Seconds(kStrikeSeconds);
    EXPECT_FALSE(enemy.AttackInProgress());
    EXPECT_FALSE(enemy.Weapon->Collider->Enabled());
    enemy.ApplyDamage(10, false);
    EXPECT_EQ(State(enemy), "ApplyDamage") << "the strike over, a hit reacts again";
}

TEST_F(EnemyTest, AKillIsRecordedAndReportedOnceHoweverOftenTheDeadEnemyIsHit) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 10}, 2);
    Frames(1);
    int died = 0, killed = 0;
    std::vector<double> league;
    auto a = enemy.Died().Subscribe([&](game::Enemy&) { ++died; });
    auto b = Service().EnemyKilled().Subscribe([&](game::Enemy&) { ++killed; });
    auto c = game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe([&](SubTaskId kind, double score) {
        // The event also carries other kinds, such as UpgradeForge, so the kind is checked to
        // count kills alone.
        if (kind == SubTaskId::KillEnemies)
            league.push_back(score);
    });
    // Two taps of 1 use up the 2 health. The hits further down meet a record that is already at 0,
    // and the counters have to stay at 1.
    enemy.OnClick();
    enemy.OnClick();
    EXPECT_EQ(Hp(enemy), 0);
    // A warrior's blow and a tap landing after the death change nothing.
    enemy.ApplyDamage(5, false);
    enemy.ApplyDamage(5, true);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(league, std::vector<double>{100});
    EXPECT_EQ(Storage().EventData.KilledEnemies.size(), 1u);
    EXPECT_EQ(State(enemy), "Die");
    EXPECT_FALSE(CollidesNow(enemy));
    EXPECT_TRUE(enemy.GetGameObject().ActiveSelf()) << "it lies where it fell until a restart";
}

TEST_F(EnemyTest, AnEmptyHealthBarGoesAwayOnceItsFillHasSlid) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 10}, 2);
    Frames(1);
    enemy.OnClick();
    // After 0.35 s the fill has finished sliding, and 1 of 2 health leaves it at half its width.
    Seconds(0.35);
    EXPECT_FLOAT_EQ(enemy.HealthBar->Fill->GetTransform().LocalScale().x, 0.5f);
    EXPECT_TRUE(enemy.HealthBar->GetGameObject().ActiveSelf());
    // The text jumps to 0 at once while the fill still slides from 0.5 to 0. The bar stays on
    // until the slide ends, so that the last loss can be seen.
    enemy.OnClick();
    EXPECT_TRUE(enemy.HealthBar->GetGameObject().ActiveSelf());
    EXPECT_EQ(enemy.HealthBar->TextMesh->GetText(), "0");
    Seconds(0.35);
    EXPECT_FLOAT_EQ(enemy.HealthBar->Fill->GetTransform().LocalScale().x, 0.0f);
    EXPECT_FALSE(enemy.HealthBar->GetGameObject().ActiveSelf());
}

TEST_F(EnemyTest, ADamageNumberFloatsUpAndGoesAway) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 10}, 20);
    Frames(1);
    enemy.OnClick();
    auto* widget = engine.FindObjectOfType<game::DamageWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->TextMesh->GetText(), "1");
    const float y = widget->GetTransform().Position().y;
    // The number is still there and higher after this wait, and destroyed after the second one.
    // From then on the widget pointer must not be used.
    Seconds(0.2);
    EXPECT_GT(widget->GetTransform().Position().y, y);
    Seconds(0.2);
    EXPECT_EQ(engine.FindObjectOfType<game::DamageWidget>(), nullptr);
}

// The boss's zone here watches a plain enemy, as in the first battle level.
class BossTest : public EnemyTest {
protected:
    // The order matters. The guard is made first and takes index 0, so the boss gets 1, the index
    // used by tests that save its record beforehand. The zone has to exist before the boss, whose
    // setup reads it; without one the boss gets a null zone.
    game::Boss& AddBoss(double health, bool withZone = true) {
        guard = &AddEnemy("Guard", {0, 0, 30}, 1);
        if (withZone) {
            level.Instantiate("Zone", [&](engine::GameObject& o) {
                zone = &o.AddComponent<game::EnemyDiedTriggerComponent>();
                zone->Enemy = guard;
            });
        }
        return AddEnemy<game::Boss>("Boss", {0, 0, 40}, health, [&](game::Boss& b) { b.Zone = zone; });
    }
    game::Enemy* guard = nullptr;
    game::EnemyDiedTriggerComponent* zone = nullptr;
};

TEST_F(BossTest, ABossBehindItsZoneCannotBeTappedUntilTheWatchedEnemyDies) {
    game::Boss& boss = AddBoss(20);
    Frames(1);
    EXPECT_TRUE(boss.PersistentData()->IsBoss);
    EXPECT_FALSE(boss.InFight());
    EXPECT_FALSE(CollidesNow(boss));
    // The guard has 1 health, so a single tap kills it. Its death starts the boss's fight inside
    // this call, with no frame between the tap and the checks.
    guard->OnClick();
    EXPECT_TRUE(boss.InFight()) << "the fight starts and is saved";
    EXPECT_TRUE(CollidesNow(boss));
    EXPECT_TRUE(boss.Animator->GetAnimator()->GetBool("Up"));
    EXPECT_TRUE(boss.HealthBar->GetGameObject().ActiveSelf());
}

TEST_F(BossTest, ABossRestoredInItsFightFightsAtOnceWithoutWaitingForItsZone) {
    // The guard comes first under the battle object, the boss second.
    Save(game::Enemy::MakeId(engine.ActiveScene().Name(), 1), 15, true, true);
    // The saved 15 wins over the 20 given here, so one tap leaves 14.
    game::Boss& boss = AddBoss(20);
    Frames(1);
    EXPECT_TRUE(boss.InFight());
    EXPECT_TRUE(CollidesNow(boss)) << "its zone's enemy is alive, yet the fight goes on";
    boss.OnClick();
    EXPECT_EQ(Hp(boss), 14);
}

TEST_F(BossTest, ADeadBossComesBackSwitchedOff) {
    Save(game::Enemy::MakeId(engine.ActiveScene().Name(), 1), 0, true, true);
    game::Boss& boss = AddBoss(20, false);
    EXPECT_FALSE(boss.GetGameObject().ActiveSelf());
    EXPECT_FALSE(CollidesNow(boss));
    // Nothing was killed in this test: a boss restored with 0 health already counts as beaten.
    EXPECT_TRUE(Service().CheckBoss());
}

// With a null zone there is no enemy to wait for, so the collider is on after the first frame.
TEST_F(BossTest, ABossWithoutAZoneCanBeHitFromTheStart) {
    game::Boss& boss = AddBoss(20, false);
    Frames(1);
    EXPECT_TRUE(CollidesNow(boss));
    boss.OnClick();
    EXPECT_EQ(Hp(boss), 19);
}

// A limit belongs to the more broken stage: 60 of 100 is stage 1 while 60.01 is still stage 0. The
// last stage needs the health to be gone, as 0.01 is still stage 2.
TEST(GatesStages, TheGatesCrumbleAtSixtyThirtyAndZeroPercent) {
    const struct {
        double hp;
        int stage;
    } cases[] = {{100, 0}, {60.01, 0}, {60, 1}, {30.01, 1}, {30, 2}, {0.01, 2}, {0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(game::Gates::StageFor(c.hp, 100), c.stage) << c.hp;
}

TEST_F(EnemyTest, GatesWithFourArchersLoseOneArcherAHitAtTheSecondStageDownToTwoThenAll) {
    std::vector<engine::Animator*> archers;
    game::GatesWithArchers& gates = AddEnemy<game::GatesWithArchers>(
        "Gates", {0, 0, 40}, 100, [&](game::GatesWithArchers& g) { archers = AddArchers(g, 4); });
    Frames(1);
    // The health goes 60, 30, 20, 10, 0. The hit into the first stage costs no archer. In the
    // second stage a hit fells one while more than two are left, so the fourth hit fells none, and
    // the last hit takes the remaining two.
    const struct {
        double damage;
        const char* state;
        size_t archers;
    } hits[] = {{40, "Gades_destruction1", 4},
                {30, "Gades_destruction2", 3},
                {10, "Gades_destruction2", 2},
                {10, "Gades_destruction2", 2},
                {10, "Gades_destruction3", 0}};
    for (const auto& h : hits) {
        gates.ApplyDamage(h.damage, true);
        EXPECT_EQ(State(gates), h.state) << Hp(gates);
        EXPECT_EQ(gates.Archers.size(), h.archers) << Hp(gates);
    }
    // The archers at index 1 fell in turn, then the rest.
    for (engine::Animator* a : archers)
        EXPECT_EQ(a->CurrentStateName(), "Die");
    EXPECT_TRUE(Service().CheckBoss());
    EXPECT_TRUE(gates.GetGameObject().ActiveSelf()) << "dead gates stay standing";
    EXPECT_FALSE(CollidesNow(gates));
}

TEST_F(EnemyTest, DeadGatesComeBackStandingAtTheirLastStage) {
    // Dead gates differ from a dead enemy or boss, which comes back hidden: they stay visible,
    // cannot be hit and show their last stage.
    Save(NextId(), 0, true);
    game::Gates& gates = AddEnemy<game::Gates>("Gates", {0, 0, 40}, 100);
    EXPECT_TRUE(gates.GetGameObject().ActiveSelf());
    EXPECT_FALSE(CollidesNow(gates));
    EXPECT_EQ(State(gates), "Gades_destruction3");
}

TEST_F(EnemyTest, TheGatesArchersShootOneAtATime) {
    game::GatesWithArchers& gates = AddEnemy<game::GatesWithArchers>(
        "Gates", {0, 0, 40}, 100, [&](game::GatesWithArchers& g) { AddArchers(g, 2); });
    int shots = 0;
    // This is 10 s at 60 frames a second. The limit is checked after each frame, since two shots
    // might overlap for a moment and be missed by a check at the end.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frames(1);
        int attacking = 0;
        for (const auto& a : gates.Archers)
            attacking += a->CurrentStateName() == "Attack" ? 1 : 0;
        EXPECT_LE(attacking, 1);
        // Adds one for each frame an archer spends in Attack, so the sum tells whether anyone
        // shot, not how many times.
        shots += attacking;
    }
    EXPECT_GT(shots, 0) << "within 10 s some archer shot";
}

TEST_F(EnemyTest, TheTutorialEnemyLosesItsArrowAfterThreeTapsEvenWhenAlive) {
    game::TutorialEnemy& dummy = AddEnemy<game::TutorialEnemy>("Dummy", {0, 0, 30}, 10);
    engine::GameObject& arrow = engine.CreateObject("TutorialArrow");
    game::GameExtensions::SetLink(arrow, dummy.GetGameObject());
    Frames(1);
    // Taps are counted, not hits: one blow and two taps make three hits, yet the arrow stays. The
    // third tap takes it away with 10 - 1 - 3 = 6 health left.
    dummy.ApplyDamage(1, false);
    dummy.OnClick();
    dummy.OnClick();
    Frames(1);
    EXPECT_FALSE(arrow.DestroyPending()) << "a warrior's blow is no tap";
    dummy.OnClick();
    EXPECT_EQ(dummy.TapsCounted(), 3);
    // Checked before another frame runs, while the arrow is marked for destruction but can still
    // be read.
    EXPECT_TRUE(arrow.DestroyPending());
    EXPECT_GT(Hp(dummy), 0);
}

TEST_F(EnemyTest, TheTutorialEnemysDeathTakesItsArrowAway) {
    game::TutorialEnemy& dummy = AddEnemy<game::TutorialEnemy>("Dummy", {0, 0, 30}, 1);
    engine::GameObject& arrow = engine.CreateObject("TutorialArrow");
    game::GameExtensions::SetLink(arrow, dummy.GetGameObject());
    Frames(1);
    // One tap uses up the 1 health, so the arrow goes because of the death, well before three taps
    // are counted.
    dummy.OnClick();
    EXPECT_EQ(Hp(dummy), 0);
    EXPECT_TRUE(arrow.DestroyPending());
}

class ShipTest : public EnemyTest {
protected:
    static constexpr float kX = 3;

    // The ships come first because the controller's setup lists them, and their order in that list
    // is the order in which they sail. The closing frame lets the controller show the first live
    // ship and hide the rest.
    void AddShips(int count) {
        for (int i = 0; i < count; ++i)
            ships.push_back(&AddEnemy("Ship_" + std::to_string(i + 1), {kX, 0, 40}, 2));
        // This enemy is not in the controller's list, so its death must not disturb a ship under
        // way.
        other = &AddEnemy("Other", {-2, 0, 30}, 5);
        level.Instantiate("ShipController", [&](engine::GameObject& o) {
            o.GetTransform().SetPosition({kX, 0, 40});
            controller = &o.AddComponent<game::ShipController>();
            for (game::Enemy* ship : ships)
                controller->Ships.emplace_back(ship);
        });
        Frames(1);
    }
    static float X(const game::Enemy& ship) { return ship.GetTransform().Position().x; }
    std::vector<bool> Active() const {
        std::vector<bool> out;
        for (const game::Enemy* ship : ships)
            out.push_back(ship->GetGameObject().ActiveSelf());
        return out;
    }

    std::vector<game::Enemy*> ships;
    game::Enemy* other = nullptr;
    game::ShipController* controller = nullptr;
};

TEST_F(ShipTest, TheFirstLiveShipSailsInFromTheSideAfterTwoSeconds) {
    AddShips(2);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(X(*ships[0]), kX - 15) << "it jumps to the start at once";
    // The ship waits 2 s at 3 - 15 = -12 and then covers the 15 units in 2 s: it is at -4.5 after
    // 3 s and at 3 after 4 s. The extra tenth of a second below leaves room for whole frames.
    Seconds(2);
    EXPECT_NEAR(X(*ships[0]), kX - 15, 0.2);
    Seconds(1);
    EXPECT_NEAR(X(*ships[0]), kX - 7.5f, 0.3);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(X(*ships[0]), kX);
}

TEST_F(ShipTest, AnotherKillLeavesTheSailingShipAloneAndTheShipsDeathBringsTheNext) {
    AddShips(2);
    Seconds(3);
    // The ship is about halfway here. If the other enemy's death started it afresh, it would be
    // back at -12 and fail the comparison below.
    const float sailing = X(*ships[0]);
    other->OnClick();
    other->ApplyDamage(10, true);
    Frames(1);
    EXPECT_GT(X(*ships[0]), sailing) << "another enemy's death does not sail it in again";
    // Brings the time past 4 s, so the first ship has arrived before it is sunk.
    Seconds(1.2);
    ships[0]->ApplyDamage(2, true);
    // The sunk ship stays visible, and the next one appears at its starting point within the same
    // call, with no frame in between.
    EXPECT_EQ(Active(), (std::vector<bool>{true, true}));
    EXPECT_FLOAT_EQ(X(*ships[1]), kX - 15);
    Seconds(4.1);
    EXPECT_FLOAT_EQ(X(*ships[1]), kX);
}

TEST_F(ShipTest, WithEveryShipDeadNoneComesIn) {
    // Saved before the ship is made, so that it starts dead and hidden and the controller finds no
    // live ship in its list.
    Save(NextId(), 0);
    game::Enemy& sunk = AddEnemy("Sunk", {kX, 0, 40}, 2);
    ships.push_back(&sunk);
    other = &AddEnemy("Other", {-2, 0, 30}, 5);
    level.Instantiate("ShipController", [&](engine::GameObject& o) {
        controller = &o.AddComponent<game::ShipController>();
        controller->Ships.emplace_back(&sunk);
    });
    Frames(1);
    EXPECT_EQ(controller->CurrentShip(), nullptr);
    EXPECT_EQ(Active(), std::vector<bool>{false});
    // Another enemy's death gives the controller an occasion to bring in a ship. The 5 s that
    // follow are longer than the 4 s a ship needs, so a late arrival would show.
    other->ApplyDamage(10, true);
    Seconds(5);
    EXPECT_EQ(Active(), std::vector<bool>{false});
}

}  // namespace
