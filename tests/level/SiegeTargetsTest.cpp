/*
 * Tests the things warriors work on in a siege, together with the pets and the big monster around
 * them. The objects are built in code, with animators whose states and lengths are chosen here,
 * then acted on and followed over a counted number of frames, sixty to the second. Most of them
 * meet in the transformation service: work or food adds progress, a threshold raises the level,
 * and the level decides which form, feeding point or clip is used. The frame counts therefore
 * depend on the state lengths written beside them, and the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "level/WarriorTestSupport.h"
#include "level/battle/EnemySpawn.h"
#include "level/battle/PetEnemy.h"
#include "level/battle/UIProgressBarWithIcons.h"
#include "level/siege/Ballista.h"
#include "level/siege/BigMonster.h"
#include "level/siege/Catapult.h"
#include "level/siege/GateBallista.h"
#include "level/siege/GatesController.h"
#include "level/siege/Monster.h"
#include "level/siege/MonsterEatController.h"
#include "level/siege/Projectile.h"
#include "support/LogCapture.h"

using game::WorkshopType;

namespace {

// Keeps each hit with its damage and tap flag, so a test can tell a missing hit from a double one.
struct Target : game::IDamageable {
    void ApplyDamage(double damage, bool isTap) override { hits.push_back({damage, isTap}); }
    std::vector<std::pair<double, bool>> hits;
};

// Wraps a comma-separated list of state objects in a one-layer controller. An object needs just
// the states its test will see it enter.
std::shared_ptr<engine::AnimatorController> SiegeController(const std::string& states) {
    engine::AnimatorControllerRecord record;
    EXPECT_TRUE(engine::ReadJson(
        R"({"name": "Siege", "layers": [{"name": "Base", "states": [)" + states + "]}]}", record));
    return engine::AnimatorController::FromRecord(record);
}

class SiegeTargets : public warriortest::WarriorFixture {
protected:
    engine::Animator& AnimatorOn(engine::GameObject& o, const std::string& states) {
        auto& animator = o.AddComponent<engine::Animator>();
        animator.SetController(SiegeController(states));
        return animator;
    }

    // Gates whose three forms stand under it, with four points a metre apart.
    game::GatesController& MakeGates() {
        game::GatesController* made = nullptr;
        // The callback fills in the fields before a test runs its first frame, so the gates find
        // their forms and points in place when they begin to work.
        level.Instantiate("Gates", [&](engine::GameObject& o) {
            o.GetTransform().SetPosition({0, 0, 10});
            engine::Animator& animator = AnimatorOn(o, R"({"name": "Idle", "length": 1, "loop": true},
                {"name": "Open", "length": 1}, {"name": "Close", "length": 1})");
            made = &o.AddComponent<game::GatesController>();
            made->Animator = &animator;
            made->Type = WorkshopType::StoneBlock;
            // The order matters: the form's index is the transformation level at which it is
            // shown.
            for (int i = 0; i < 3; ++i)
                made->_objects.emplace_back(&engine.CreateObject("Form_" + std::to_string(i), &o));
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& point = engine.CreateObject("Point_" + std::to_string(i), &o);
                point.GetTransform().SetLocalPosition({static_cast<float>(i), 0, -1});
                made->_points.emplace_back(&point.GetTransform());
            }
        });
        // Stands in for the level's own list of targets, where the warriors look for work.
        battle.WarriorTargets.emplace_back(made);
        return *made;
    }

    // The pet is not yet an enemy to anyone: a test has to add it to Pets() before something
    // shoots or beats it.
    game::PetEnemy& MakePet(engine::Vector3 at) {
        game::PetEnemy* made = nullptr;
        level.Instantiate("Pet", [&](engine::GameObject& o) {
            o.GetTransform().SetPosition(at);
            o.AddComponent<engine::SphereCollider>();
            auto& animator = AnimatorOn(
                o, R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Die", "length": 0.5})");
            auto& facade = o.AddComponent<game::UnitAnimator>();
            facade.SetAnimator(&animator);
            made = &o.AddComponent<game::PetEnemy>();
            made->Health = 50;
            made->_animator = &facade;
        });
        return *made;
    }

    // Takes two rounds, as one check raises the level by one at most. It also works from level 1:
    // the 10 stays short of the threshold of 20, then the next 20 make 30 and complete it.
    void Complete() {
        Transformation().Progress(10);
        Transformation().CheckTransformation();
        Transformation().Progress(20);
        Transformation().CheckTransformation();
        ASSERT_TRUE(Transformation().IsCompleted());
    }
};

TEST_F(SiegeTargets, TheTransformationGoesUpOneLevelAtItsThresholdAndLosesTheExcess) {
    game::TransformationService& t = Transformation();
    int raised = 0;
    const engine::Subscription sub = t.Transformated().Subscribe([&] { ++raised; });
    // Progress is the levels reached plus the share of the current threshold, over the number of
    // levels. With 4 of 10 at level 0 that is (0 + 0.4) / 2 = 0.2; with 10 of 20 at level 1 it is
    // (1 + 0.5) / 2 = 0.75. After 4 and 14 the value is 0 and not 8.
    const struct {
        double add;
        int level;
        double value, max;
        float progress;
    } steps[] = {
        {4, 0, 4, 10, 0.2f},     // 4 of 10 in the first of two levels
        {14, 1, 0, 20, 0.5f},    // 18 reached the first threshold: what was beyond it is lost
        {10, 1, 10, 20, 0.75f},  // half the second threshold
        {25, 2, 0, 20, 1.0f},    // complete: the last threshold stays
        {5, 2, 5, 20, 1.0f},     // nothing beyond the last level
    };
    // Adds up the level changes seen, so the event has to be raised once for each level gained,
    // twice in all, and not for a check that changes nothing.
    int expectedRaises = 0;
    for (const auto& s : steps) {
        const int before = t.Level();
        t.Progress(s.add);
        t.CheckTransformation();
        expectedRaises += t.Level() - before;
        EXPECT_EQ(t.Level(), s.level) << s.add;
        EXPECT_DOUBLE_EQ(t.GetValue(), s.value) << s.add;
        EXPECT_DOUBLE_EQ(t.GetMaxValue(), s.max) << s.add;
        EXPECT_FLOAT_EQ(t.GetProgress(), s.progress) << s.add;
    }
    EXPECT_EQ(raised, expectedRaises);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(Storage().OtherData.ProgressLevel, 2) << "saved with the level";

    // Without thresholds there is nothing to divide by: the progress counts as full and the
    // maximum is 0.
    const game::TransformationService empty(game::TransformationData{});
    EXPECT_FLOAT_EQ(empty.GetProgress(), 1);
    EXPECT_DOUBLE_EQ(empty.GetMaxValue(), 0);
}

// Four points for six builders: the first four get one each, the rest the nearest; the next work
// with no point left frees them all. The work adds the builder's damage and raises the form.
TEST_F(SiegeTargets, SixBuildersShareFourPointsOfTheGates) {
    game::GatesController& gates = MakeGates();
    Frames(2);
    EXPECT_EQ(gates.FreePoints().size(), 4u);
    EXPECT_TRUE(gates._objects[0]->ActiveSelf());
    EXPECT_FALSE(gates._objects[1]->ActiveSelf());

    std::vector<game::Warrior*> builders;
    std::vector<std::string> points;
    for (int i = 0; i < 6; ++i) {
        // The builders stand 1.2 m apart and the points 1 m apart from x = 0. The first four at 0,
        // 1.2, 2.4 and 3.6 are thus nearest to points 0 to 3 in turn. The last two, at 4.8 and 6,
        // find no point free and are nearest to point 3.
        builders.push_back(&WarriorOf(
            MakeWarrior("Builder", {1.2f * static_cast<float>(i), 0, 0}, WorkshopType::StoneBlock)));
        points.push_back(gates.GetPoint(*builders.back())->GetGameObject().Name());
    }
    EXPECT_EQ(points,
              (std::vector<std::string>{"Point_0", "Point_1", "Point_2", "Point_3", "Point_3", "Point_3"}));
    EXPECT_TRUE(gates.FreePoints().empty());

    // 12 is beyond the first threshold of 10, so a single piece of work raises the level and
    // changes the form shown.
    builders[0]->Damage = 12;
    gates.Action(*builders[0]);
    EXPECT_EQ(gates.FreePoints().size(), 4u);
    EXPECT_EQ(Transformation().Level(), 1);
    EXPECT_FALSE(gates._objects[0]->ActiveSelf());
    EXPECT_TRUE(gates._objects[1]->ActiveSelf());
    EXPECT_FALSE(gates.IsCompleted());
}

// Complete gates open and close again 5 s later, also when the level starts complete.
TEST_F(SiegeTargets, CompleteGatesOpenAndCloseAgain) {
    // Completed before the gates exist, so they cannot wait for the event and have to look at the
    // state when they start.
    Complete();
    game::GatesController& gates = MakeGates();
    int completed = 0;
    const engine::Subscription sub = gates.Completed().Subscribe([&](game::CustomerTarget&) { ++completed; });
    Frames(2);
    EXPECT_TRUE(gates.IsCompleted());
    EXPECT_TRUE(gates._objects[2]->ActiveSelf());
    EXPECT_EQ(gates.Animator->CurrentStateName(), "Open");
    // Five seconds of frames and five more, so the check does not fall on the very frame of the
    // closing.
    Frames(60 * 5 + 5);
    EXPECT_EQ(gates.Animator->CurrentStateName(), "Close");
    battle.WarriorTargets.clear();
}

// The monster: every feeder stands at its current form's point; a meal keeps the next feeder waiting
// and counts towards the next form, whose point is used from then on.
TEST_F(SiegeTargets, TheMonsterEatsOneMealAtATimeAndGrows) {
    game::MonsterEatController* eater = nullptr;
    level.Instantiate("Eater", [&](engine::GameObject& o) {
        o.GetTransform().SetPosition({0, 0, 10});
        eater = &o.AddComponent<game::MonsterEatController>();
        eater->Type = WorkshopType::Meat;
        // Each form carries its own animator and feeding point, so the eater has to change both
        // when the form changes.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& form = engine.CreateObject("Monster_" + std::to_string(i), &o);
            auto& monster = form.AddComponent<game::Monster>();
            monster.Animator = &AnimatorOn(form, R"({"name": "Idle", "length": 1, "loop": true},
                {"name": "Eat", "length": 0.5})");
            engine::GameObject& point = engine.CreateObject("Feed_" + std::to_string(i), &form);
            monster.Point = &point.GetTransform();
            eater->_objects.emplace_back(&form);
        }
    });
    Frames(2);
    game::Warrior& feeder = WarriorOf(MakeWarrior("BreadWinner", {0, 0, 0}, WorkshopType::Meat));
    EXPECT_EQ(eater->GetPoint(feeder)->GetGameObject().Name(), "Feed_0");
    EXPECT_EQ(eater->GetPoint(feeder)->GetGameObject().Name(), "Feed_0") << "all feeders stand there";

    // Exactly the first threshold, so this one meal makes the monster grow. No frame runs before
    // the checks: the new form's animator and point are in use as soon as the action returns.
    feeder.Damage = 10;
    eater->Action(feeder);
    EXPECT_TRUE(eater->InProgress);
    EXPECT_EQ(eater->Animator->GetGameObject().Name(), "Monster_1");
    EXPECT_EQ(eater->GetPoint(feeder)->GetGameObject().Name(), "Feed_1");
    // Eating lasts 0.5 s, or 30 frames; 40 leave room for it to end and for the next feeder to be
    // let in.
    Frames(40);
    EXPECT_FALSE(eater->InProgress);
}

// The ballista shoots the explosive bolt for a warrior who bought it; a bolt hits once per launch,
// even when its collider meets the enemy before it arrives.
TEST_F(SiegeTargets, TheBallistaShootsTheBoltItsWarriorBoughtAndHitsOnce) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 12}, 100);
    game::Ballista* ballista = nullptr;
    level.Instantiate("Ballista", [&](engine::GameObject& o) {
        ballista = &o.AddComponent<game::Ballista>();
        ballista->Animator = &AnimatorOn(
            o, R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Attack", "length": 0.5})");
        ballista->Type = WorkshopType::Projectile;
        // These are the bolts seen lying on the ballista, hidden until one is loaded. The ones
        // that fly come from the templates below.
        ballista->_projectile = &engine.CreateObject("Bolt", &o);
        ballista->_projectileExplosive = &engine.CreateObject("ExplosiveBolt", &o);
        ballista->_projectile->SetActive(false);
        ballista->_projectileExplosive->SetActive(false);
        ballista->_projectileTemplate = store.FindTemplate("Templates/Siege/Bolt");
        ballista->_projectileExplosiveTemplate = store.FindTemplate("Templates/Siege/ExplosiveBolt");
    });
    Frames(1);
    // The explosive bolt goes first, so that the second round shows the choice is made anew and
    // not kept from the warrior before.
    for (const WorkshopType product : {WorkshopType::Projectile_Explosive, WorkshopType::Projectile}) {
        game::Warrior& warrior = WarriorOf(MakeWarrior("SiegeWarrior", {0, 0, -2}, product));
        warrior.Enemy = &enemy;
        warrior.Damage = 30;
        // Read again in each round, as the enemy is the same: 100 falls to 70 and then to 40.
        const double before = enemy.PersistentData()->Hp;
        ballista->Action(warrior);
        EXPECT_TRUE(ballista->InProgress);
        EXPECT_EQ(ballista->ExplosiveCurrent(), product == WorkshopType::Projectile_Explosive);
        EXPECT_TRUE((ballista->ExplosiveCurrent() ? ballista->_projectileExplosive : ballista->_projectile)
                        ->ActiveSelf());
        // The attack takes 30 frames. At 33 it is over and the bolt has left, but has not yet
        // arrived, so it can still be found in flight.
        Frames(33);
        EXPECT_FALSE(ballista->InProgress);
        const std::string shot = product == WorkshopType::Projectile_Explosive ? "ExplosiveBolt" : "Bolt";
        // Looks for the Projectile component, since the bolt on the ballista has the same name but
        // was made here without one.
        bool flying = false;
        for (const game::Projectile* p : engine.FindObjectsOfType<game::Projectile>())
            flying |= p->GetGameObject().Name() == shot;
        EXPECT_TRUE(flying) << shot;
        // Time for the bolt to arrive. A loss of exactly 30 shows that touching the enemy and
        // arriving did not count as two hits.
        Frames(20);
        EXPECT_DOUBLE_EQ(enemy.PersistentData()->Hp, before - 30) << shot;
    }
}

// The catapult throws with the animation named after its warrior's product; its stones hit what
// they meet on the way, with the warrior's damage.
TEST_F(SiegeTargets, TheCatapultsThrowHitsWhatItsStoneMeets) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 10}, 100);
    game::Catapult* catapult = nullptr;
    level.Instantiate("Catapult", [&](engine::GameObject& o) {
        // The name must be the one given as the child of the path effect below, which moves the
        // stone.
        engine::GameObject& stone = engine.CreateObject("Stone", &o);
        stone.GetTransform().SetLocalPosition({0, 1, 0});
        stone.AddComponent<engine::SphereCollider>().SetTrigger(true);
        catapult = &o.AddComponent<game::Catapult>();
        // The path carries the stone from z = 0 to z = 10 in 0.4 s, through the place where the
        // enemy stands, and ends before the throw of 0.5 s does.
        catapult->Animator = &AnimatorOn(o, R"({"name": "Idle", "length": 1, "loop": true},
            {"name": "Cannonball", "length": 0.5, "effects": [{"kind": "Path", "child": "Stone", "path": [
                {"time": 0, "position": [0, 1, 0]}, {"time": 0.4, "position": [0, 1, 10]}]}]})");
        // The stone itself is the projectile and is thrown again each time; unlike the ballista,
        // the catapult is given no template here.
        catapult->_projectiles.emplace_back(&stone.AddComponent<game::Projectile>());
    });
    Frames(1);
    game::Warrior& warrior = WarriorOf(MakeWarrior("SiegeWarrior", {0, 0, -2}, WorkshopType::Cannonball));
    warrior.Damage = 20;
    catapult->Action(warrior);
    EXPECT_EQ(catapult->Animator->CurrentStateName(), "Cannonball");
    EXPECT_TRUE(catapult->InProgress);
    // 40 frames outlast the 30 of the throw, so the catapult is free again and back in its idle
    // state.
    Frames(40);
    EXPECT_FALSE(catapult->InProgress);
    EXPECT_EQ(catapult->Animator->CurrentStateName(), "Idle");
    // One hit of 20 from 100, although the stone may touch the enemy over several frames.
    EXPECT_DOUBLE_EQ(enemy.PersistentData()->Hp, 80);
}

// Feeding plays the bread clip of the level reached; once the transformation is complete there is
// no clip of that level, and the last one is used.
TEST_F(SiegeTargets, ABreadWinnerFeedsWithTheClipOfTheLevelReached) {
    auto& feeder = MakeWarrior<game::BreadWinnerStateMachine>("BreadWinner", {0, 0, 0}, WorkshopType::Meat);
    // Feeds anew on each call, because the clip is picked when feeding starts and a change of
    // level alone does not replace it.
    const auto clip = [&] {
        feeder.Feed();
        return feeder.UnitAnimator()->GetAnimator()->CurrentClip()->Name();
    };
    EXPECT_EQ(clip(), "Feed_1");
    Transformation().Progress(10);
    Transformation().CheckTransformation();
    EXPECT_EQ(clip(), "Feed_2");
    // Level 2 would need a third clip, and the last of the two serves instead.
    Complete();
    EXPECT_EQ(clip(), "Feed_2");
}

TEST_F(SiegeTargets, AProjectileHitsOncePerLaunch) {
    game::Projectile* projectile = nullptr;
    level.Instantiate("Shot",
                      [&](engine::GameObject& o) { projectile = &o.AddComponent<game::Projectile>(); });
    int damaged = 0;
    const engine::Subscription sub = projectile->Damaged().Subscribe([&] { ++damaged; });
    Target target;
    // Init is what arms the projectile, so a contact before it does no damage.
    projectile->Hit(&target);
    EXPECT_TRUE(target.hits.empty()) << "not launched";
    projectile->Init(7);
    // A contact with nothing to damage does not use up the launch: the next call still hits.
    projectile->Hit(nullptr);
    projectile->Hit(&target);
    projectile->Hit(&target);
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0], std::make_pair(7.0, true)) << "a tap by default";
    // A new launch arms it again with the new damage, and the same target can be hit once more.
    projectile->Init(9);
    projectile->Hit(&target);
    EXPECT_EQ(target.hits.size(), 2u);
    // Of the five calls to Hit two did damage, and the event is raised for those alone.
    EXPECT_EQ(damaged, 2);
}

// Two gate ballistas in reach of one pet: the first to look takes it, the other finds none.
TEST_F(SiegeTargets, OnePetIsShotByOneGateBallista) {
    Complete();
    game::PetEnemy& pet = MakePet({0, 0, 10});
    Pets().AddEnemy(pet);
    std::vector<game::GateBallista*> ballistas;
    // One metre to either side of the pet and one metre in front of it, so both are equally far
    // away and neither is favoured by distance.
    for (float x : {-1.0f, 1.0f}) {
        level.Instantiate("GateBallista", [&](engine::GameObject& o) {
            o.GetTransform().SetPosition({x, 0, 9});
            auto& b = o.AddComponent<game::GateBallista>();
            b._animator = &AnimatorOn(
                o, R"({"name": "Idle", "length": 1, "loop": true}, {"name": "Shoot", "length": 0.3})");
            b._projectile = store.FindTemplate("Templates/Siege/GateBolt");
            ballistas.push_back(&b);
        });
    }
    // The handle turns empty once the pet is destroyed, whereas the reference must not be used
    // after that.
    const engine::Handle<game::PetEnemy> alive(&pet);
    Frames(62);
    EXPECT_EQ(Pets().Count(), 0) << "taken off the list by the first";
    // Exactly one of them is shooting; which one is left open.
    EXPECT_NE(ballistas[0]->ShotInProgress(), ballistas[1]->ShotInProgress());
    // Two seconds cover the rest of the shot, the flight of the bolt and the pet's death animation
    // of 0.5 s.
    Frames(120);
    EXPECT_FALSE(alive) << "shot dead";
}

// The big monster beats a pet in reach with one attack at a time; once the transformation is
// complete it walks home and turns round.
TEST_F(SiegeTargets, TheBigMonsterBeatsPetsUntilItWalksHome) {
    engine::GameObject& home = engine.CreateObject("Home");
    // Three metres from where the monster starts, which at its speed of 3 makes one second of
    // walking.
    home.GetTransform().SetPosition({-3, 0, 14});
    game::BigMonster* monster = nullptr;
    level.Instantiate("BigMonster", [&](engine::GameObject& o) {
        o.GetTransform().SetPosition({0, 0, 14});
        monster = &o.AddComponent<game::BigMonster>();
        monster->_animator = &AnimatorOn(o, R"({"name": "Idle", "length": 1, "loop": true},
            {"name": "Walk", "length": 1, "loop": true}, {"name": "Attack1", "length": 1}, {"name": "Attack2", "length": 1})");
        monster->_exitPoint = &home.GetTransform();
        monster->_speed = 3;
        engine::GameObject& weapon = engine.CreateObject("Weapon", &o);
        monster->_weapon = &weapon;
    });
    Frames(1);
    EXPECT_FALSE(monster->_weapon->ActiveSelf());
    game::PetEnemy& pet = MakePet({0, 0, 17});
    Pets().AddEnemy(pet);
    Frames(62);
    ASSERT_TRUE(monster->AttackInProgress());
    const std::string attack = monster->_animator->CurrentStateName();
    // Either attack may be picked, so the test accepts both.
    EXPECT_TRUE(attack == "Attack1" || attack == "Attack2") << attack;
    // Moves the attack on from its beginning: started over by the check below, its time would drop
    // back and show it.
    Frames(10);
    const float into = monster->_animator->NormalizedTime();
    monster->Check();
    EXPECT_FLOAT_EQ(monster->_animator->NormalizedTime(), into) << "one attack at a time";

    // The walk begins on the completion itself, with no frame in between, although the monster was
    // in the middle of an attack.
    Complete();
    EXPECT_EQ(monster->_animator->CurrentStateName(), "Walk");
    // 60 frames for the walk and 30 to spare for turning round.
    Frames(90);
    // Compared exactly, so the walk has to end on the point itself and not just close to it.
    EXPECT_EQ(monster->GetTransform().Position(), home.GetTransform().Position());
    EXPECT_EQ(monster->_animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(monster->GetTransform().EulerAngles().y, 180, 0.01);
}

// Pets come one after the other in endless waves; only the first waits the start delay. A spawner
// without settings spawns nothing and says so once.
TEST_F(SiegeTargets, ThePetsComeInEndlessWaves) {
    engine::GameObject& target = engine.CreateObject("PetTarget");
    target.GetTransform().SetPosition({0, 0, 5});
    const engine::Template* pet = store.FindTemplate("Templates/Battle/Pet");
    ASSERT_NE(pet, nullptr);
    game::EnemySpawn* spawner = nullptr;
    level.Instantiate("EnemySpawn", [&](engine::GameObject& o) {
        o.GetTransform().SetPosition({0, 0, 20});
        spawner = &o.AddComponent<game::EnemySpawn>();
        spawner->_startDelay = 1;
        // Each number is the wait after that pet. From the start delay of 1 s the pets come at
        // 1.0, 1.5, 2.5 and 3.0, the list beginning again at the third.
        spawner->_settings = {{pet, 0.5f}, {pet, 1.0f}};
        spawner->_targetPoint = &target.GetTransform();
    });
    const struct {
        double at;
        int spawned;
    } counts[] = {{0.9, 0}, {1.1, 1}, {1.6, 2}, {2.4, 2}, {2.7, 3}, {3.2, 4}};
    double now = 0;
    for (const auto& c : counts) {
        // Steps from one moment to the next. Adding 0.5 before the cast rounds to the nearest
        // frame: from 0.9 to 1.1 is 12 frames, even if the difference comes out slightly below
        // 0.2.
        Frames(static_cast<int>((c.at - now) * 60 + 0.5));
        now = c.at;
        EXPECT_EQ(game::BattleCounters::PetsSpawned, c.spawned) << c.at;
        EXPECT_EQ(Pets().Count(), c.spawned) << c.at;
    }

    // Starts capturing after the waves, so the single error counted below belongs to the empty
    // settings.
    testsupport::LogCapture log;
    spawner->_settings.clear();
    spawner->Spawn();
    spawner->Spawn();
    // Two seconds, long enough for the wave under way to have brought its next pet at 4.0 s. The
    // count staying at 4 shows that it stopped as well.
    Frames(120);
    EXPECT_EQ(game::BattleCounters::PetsSpawned, 4);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(SiegeTargets, TheBarLightsAnIconPerLevelAndGoesWhenAllAreReached) {
    game::UIProgressBarWithIcons* bar = nullptr;
    level.Instantiate("Bar", [&](engine::GameObject& o) {
        bar = &o.AddComponent<game::UIProgressBarWithIcons>();
        bar->_iconContainer = &engine.CreateObject("Icons", &o).GetTransform();
        bar->_iconTemplate = store.FindTemplate("Templates/Siege/LevelIcon");
        bar->_activeIcon = store.FindSprite("LevelIconOn");
        bar->_inactiveIcon = store.FindSprite("LevelIconOff");
    });
    bar->Init(3);
    ASSERT_EQ(bar->Icons().size(), 3u);
    // Level 1 of 3 lights the first icon and leaves the second dark, whatever the value of 5 out
    // of 10 says about the bar itself.
    bar->UpdateInfo(5, 10, 1);
    EXPECT_EQ(bar->Icons()[0]->GetSprite(), bar->_activeIcon);
    EXPECT_EQ(bar->Icons()[1]->GetSprite(), bar->_inactiveIcon);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    // With the level equal to the number of icons the last one lights and the bar hides itself.
    // The icons are still there to be read, as it is switched off and not destroyed.
    bar->UpdateInfo(20, 20, 3);
    EXPECT_EQ(bar->Icons()[2]->GetSprite(), bar->_activeIcon);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
}

}  // namespace
