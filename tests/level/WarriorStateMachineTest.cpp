/*
 * Drives the state machines of the four warrior kinds through ordering, arming, fighting, using
 * siege targets and dying. The tests place enemies, targets or a counter, make warriors through
 * the shared fixture, and give the first push with SearchEnemy, ShowWeapon or a completed order.
 * From there the machines change state by themselves while frames are stepped, and the tests
 * follow them by state class name. Results are read from the enemies' health, the targets' action
 * counts, the equipped list and the battle counters. Several checks follow a call with no frame
 * between, which pins down that the reaction is immediate.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/TrailRenderer.h"
#include "level/WarriorTestSupport.h"
#include "level/customers/CustomerStates.h"
#include "level/orders/ICashier.h"
#include "level/siege/Projectile.h"
#include "level/warriors/SiegeWarriorStates.h"
#include "level/warriors/WarriorStates.h"

using game::WorkshopType;

namespace {

// A cashier that holds a fixed sum. The sum handed to OrderComplete is what the warrior's damage
// is built from, so a test picks the damage by picking the payment.
struct Paid : game::ICashier {
    explicit Paid(double m) : money(m) {}
    double CurrentMoney() const override { return money; }
    double money;
};

class WarriorMachines : public warriortest::WarriorFixture {
protected:
    static engine::Transform* Socket(const game::Warrior& w, game::ItemContainer c) {
        return w.Equipment->GetContainer(c);
    }
    // Tells whether the item hangs on the socket, even if it is switched off; a socket that does
    // not exist counts as not carrying.
    static bool Carries(const game::Warrior& w, game::ItemContainer c, const std::string& item) {
        const engine::Transform* socket = Socket(w, c);
        return socket && socket->Find(item) != nullptr;
    }
    double Hp(const game::Enemy& enemy) const { return enemy.PersistentData()->Hp; }
};

TEST_F(WarriorMachines, EachKindPutsItsOwnStatesUnderTheBaseKeys) {
    using namespace game;
    // The order of the keys matters: entry i of each expected row is compared with key i. The
    // first four keys belong to the customer part, the other eight to the warrior part.
    const std::vector<StateKey> keys = {StateKey::Of<UnitIdleState>(),
                                        StateKey::Of<UnitSearchState>(),
                                        StateKey::Of<UnitMoveToTargetState>(),
                                        StateKey::Of<CustomerSearchExitState>(),
                                        StateKey::Of<WarriorMoveToEnemyState>(),
                                        StateKey::Of<SearchEnemyState>(),
                                        StateKey::Of<WarriorShowWeaponState>(),
                                        StateKey::Of<WarriorAttackState>(),
                                        StateKey::Of<WarriorDieState>(),
                                        StateKey::Of<SearchTargetState>(),
                                        StateKey::Of<WarriorInteractTargetState>(),
                                        StateKey::Of<WarriorMoveToTargetState>()};
    const std::vector<std::string> customer = {"WarriorIdleState", "CustomerSearchState",
                                               "CustomerMoveToTargetState", "CustomerSearchExitState"};
    // Puts the four shared customer states in front of a kind's own eight, which gives the twelve
    // entries the keys need.
    const auto row = [&](std::vector<std::string> own) {
        std::vector<std::string> all = customer;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    const std::vector<std::string> siege = {"SiegeWarriorMoveToEnemyState", "SearchEnemyState",
                                            "SiegeWarriorShowWeaponState", "SiegeWarriorAttackState",
                                            "WarriorDieState"};
    // The siege kinds share five states and differ in how they search for and interact with a
    // target: 5 + 2 + 1 for the common move state makes eight.
    const auto siegeRow = [&](const char* search, const char* interact) {
        std::vector<std::string> own = siege;
        own.insert(own.end(), {search, interact, "WarriorMoveToTargetState"});
        return row(own);
    };
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Warrior", row({"WarriorMoveToEnemyState", "SearchEnemyState", "WarriorShowWeaponState",
                         "WarriorAttackState", "WarriorDieState", "SearchTargetState",
                         "WarriorInteractTargetState", "WarriorMoveToTargetState"})},
        {"SiegeWarrior", siegeRow("SiegeWarriorSearchTargetState", "SiegeWarriorInteractTargetState")},
        {"BreadWinner", siegeRow("SearchTargetState", "BreadWinnerInteractTargetState")},
        {"Builder", siegeRow("SearchTargetState", "BuilderInteractTargetState")},
    };
    float x = 0;
    for (const auto& [kind, states] : expected) {
        // The map runs in key order, so BreadWinner stands at x = 2, Builder at 4, SiegeWarrior at
        // 6 and Warrior at 8, apart from each other.
        const WarriorStateMachine& machine = MakeWarrior(kind, {x += 2, 0, 0}, WorkshopType::Spear);
        ASSERT_NE(machine.Factory(), nullptr) << kind;
        for (size_t i = 0; i < keys.size(); ++i) {
            // The lookup goes by base key, while the name comes from the instance found, which
            // shows which class the kind registered there. The row is indexed without a bounds
            // check, so a new key needs an entry in each row.
            const UnitBaseState* state = machine.Factory()->GetState(keys[i]);
            EXPECT_EQ(state ? StateKey::OfInstance(*state).Name() : "none", states[i])
                << kind << " " << keys[i].Name();
        }
    }
}

// The armour is paid and worn, the weapon ordered at the same counter; the damage is both payments.
// With no enemy alive after the show, the warrior closes its label and heads out, still counted.
TEST_F(WarriorMachines, ArmourThenWeaponThenNoEnemyToFight) {
    game::OrderPoint& counter = MakeCounter({0, 0, 0});
    counter.Init();
    // The second product becomes the next order. It moves up to be the current order once the
    // armour is paid, leaving the next order null.
    game::WarriorStateMachine& machine =
        MakeWarrior("Warrior", {0, 0, -0.9f}, WorkshopType::Armor, WorkshopType::Spear);
    game::Warrior& warrior = WarriorOf(machine);
    ASSERT_TRUE(RunUntil(machine, "WarriorIdleState", 1));
    ASSERT_EQ(counter.CurrentOrder()->GetWorkshopType(), WorkshopType::Armor);

    // The warrior stays idle after this payment because a weapon is still to come. The first
    // payment is kept and the second added to it: 60 + 4 = 64.
    counter.OrderComplete(Paid(60));
    EXPECT_EQ(StateOf(machine), "WarriorIdleState");
    EXPECT_TRUE(Carries(warrior, game::ItemContainer::Body, "Armor"));
    EXPECT_FALSE(Socket(warrior, game::ItemContainer::Body)->Find("Body_Cloth")->GetGameObject().ActiveSelf())
        << "the armour hides the cloth";
    EXPECT_EQ(warrior.Order()->GetWorkshopType(), WorkshopType::Spear);
    EXPECT_EQ(warrior.NextOrder(), nullptr);
    EXPECT_EQ(counter.CurrentOrder()->GetWorkshopType(), WorkshopType::Spear)
        << "the counter places the weapon";

    counter.OrderComplete(Paid(4));
    EXPECT_EQ(StateOf(machine), "WarriorShowWeaponState");
    EXPECT_DOUBLE_EQ(warrior.Damage, 64);
    EXPECT_TRUE(Carries(warrior, game::ItemContainer::Hand, "Spear"));
    EXPECT_EQ(Service().EquippedWarriors.Count(), 0) << "counted when the show ends";
    Frames(2);
    EXPECT_EQ(machine.UnitAnimator()->GetAnimator()->CurrentStateName(), "ShowWeapon")
        << "the attack clip of the spear went in before the show";

    ASSERT_TRUE(RunUntil(machine, "CustomerSearchExitState", 2));
    EXPECT_EQ(warrior.ItemPoint->Widget(), nullptr) << "the label closes";
    EXPECT_EQ(warrior.Enemy.Get(), nullptr);
    EXPECT_EQ(Service().EquippedWarriors.Count(), 1);
    EXPECT_EQ(game::BattleCounters::Equipped, 1);
}

// Both warriors walk to the nearest enemy; when it dies each turns to the live enemy nearest itself.
TEST_F(WarriorMachines, AKillSendsEveryWarriorOnItToItsOwnNearestEnemy) {
    // First is the nearest for both at the start: from x = -3 it is about 10.4 away, against 14.3
    // to Left and 16.6 to Right. The right warrior sees the mirror image.
    game::Enemy& first = AddEnemy("First", {0, 0, 10}, 100);
    AddEnemy("Left", {-6, 0, 14}, 100);
    AddEnemy("Right", {6, 0, 14}, 100);
    Frames(1);
    game::WarriorStateMachine& left = MakeWarrior("Warrior", {-3, 0, 0}, WorkshopType::Spear);
    game::WarriorStateMachine& right = MakeWarrior("Warrior", {3, 0, 0}, WorkshopType::Spear);
    left.SearchEnemy();
    right.SearchEnemy();
    EXPECT_EQ(WarriorOf(left).Enemy.Get(), &first);
    EXPECT_EQ(WarriorOf(right).Enemy.Get(), &first);
    Frames(30);

    // The damage is far above the health of 100, so the enemy dies in this call. No frame follows
    // before the checks, so both warriors must pick their new enemy and start moving during the
    // kill itself.
    first.ApplyDamage(1000, true);
    EXPECT_EQ(WarriorOf(left).Enemy->GetGameObject().Name(), "Left");
    EXPECT_EQ(WarriorOf(right).Enemy->GetGameObject().Name(), "Right");
    EXPECT_EQ(StateOf(left), "WarriorMoveToEnemyState");
    EXPECT_EQ(StateOf(right), "WarriorMoveToEnemyState");
}

// A strike lands halfway through the swing on the enemy the warrior has then: the new one when the
// first died meanwhile.
TEST_F(WarriorMachines, AStrikeUnderWayLandsOnTheEnemyTheWarriorHasWhenItLands) {
    // One health point lets a single click kill the first enemy, while the second has enough to
    // survive a strike and show its size.
    game::Enemy& first = AddEnemy("First", {0, 0, 5}, 1);
    game::Enemy& second = AddEnemy("Second", {3, 0, 6}, 10);
    Frames(1);
    game::WarriorStateMachine& machine = MakeWarrior("Warrior", {0, 0, 3.5f}, WorkshopType::Spear);
    WarriorOf(machine).Damage = 4;
    machine.SearchEnemy();
    ASSERT_TRUE(RunUntil(machine, "WarriorAttackState", 0.2));
    // Long enough for the swing to begin but not to land, which leaves a gap in which the target
    // can be changed.
    Frames(6);
    EXPECT_DOUBLE_EQ(Hp(first), 1) << "not yet halfway";
    first.OnClick();
    EXPECT_EQ(WarriorOf(machine).Enemy.Get(), &second);
    Frames(30);
    // The strike of 4 leaves 6 of 10, so it landed once and on the new enemy.
    EXPECT_DOUBLE_EQ(Hp(second), 6);
    EXPECT_DOUBLE_EQ(Hp(first), 0);
}

// The enemy's answer to a blow is a strike whose weapon kills the warrior at its point, once: a
// second Die and a kill it hears while dying change nothing; it leaves the equipped list and its
// place in the world to its effect.
TEST_F(WarriorMachines, TheEnemysStrikeKillsTheWarriorOnce) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 5}, 100);
    // The weapon is moved 1.5 along z, the same as the distance between the enemy at z = 5 and the
    // warrior at 3.5, so that the blow reaches the warrior.
    enemy.Weapon->GetTransform().SetLocalPosition({0, 1, -1.5f});
    game::Enemy& other = AddEnemy("Other", {4, 0, 9}, 1);
    Frames(1);
    game::WarriorStateMachine& machine = MakeWarrior("Warrior", {0, 0, 3.5f}, WorkshopType::Spear);
    const engine::Handle<game::WarriorStateMachine> alive(&machine);
    // The warrior goes straight to the fight without showing its weapon, so the test enters it in
    // the equipped list by hand; otherwise its removal could not be seen.
    Service().EquippedWarriors.AddIndex(0, engine::Handle<game::Warrior>(&WarriorOf(machine)));
    WarriorOf(machine).Damage = 4;
    machine.SearchEnemy();
    ASSERT_TRUE(RunUntil(machine, "WarriorDieState", 3)) << StateOf(machine);
    EXPECT_DOUBLE_EQ(Hp(enemy), 96) << "one strike";
    EXPECT_EQ(game::BattleCounters::WarriorDeaths, 1);

    machine.Die();
    // With the other enemy as its target, the dying warrior is one that would normally react to
    // this kill. It must stay in its die state and not look for a new enemy.
    WarriorOf(machine).Enemy = &other;
    other.OnClick();
    EXPECT_EQ(StateOf(machine), "WarriorDieState");
    EXPECT_EQ(game::BattleCounters::WarriorDeaths, 1);
    EXPECT_EQ(Service().EquippedWarriors.Count(), 1);

    // Up to here the dead warrior still exists and is still counted. Its removal from the world
    // and from the list comes with the end of dying, so the checks on both sides of this step
    // differ.
    Frames(35);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Service().EquippedWarriors.Count(), 0);
    EXPECT_NE(engine.FindObjectsOfType<engine::ParticleSystem>().size(), 0u) << "its death effect";
}

// The first equipped warrior walks at its base speed; each warrior equipped after it and alive adds
// 5 %. One that has not shown its weapon keeps its base speed.
TEST_F(WarriorMachines, EarlierWarriorsWalkFasterForEachOneEquippedAfterThem) {
    std::vector<game::WarriorStateMachine*> machines;
    for (int i = 0; i < 4; ++i)
        machines.push_back(&MakeWarrior("Warrior", {static_cast<float>(i), 0, 0}, WorkshopType::Spear));
    const auto speed = [](const game::WarriorStateMachine* m) { return m->MeshAgent()->Speed(); };
    const float base = WarriorOf(*machines[0]).BaseSpeed();
    ASSERT_GT(base, 0);

    machines[0]->ShowWeapon();
    // The show has to run to its end, since a warrior enters the equipped list only then.
    Frames(90);
    EXPECT_EQ(WarriorOf(*machines[0]).SpeedPercent(), 0);
    EXPECT_FLOAT_EQ(speed(machines[0]), base);
    // Two warriors now follow the first and one follows the second: 1 + 2 * 0.05 = 1.1 and 1 +
    // 0.05 = 1.05, while the last equipped gets nothing.
    machines[1]->ShowWeapon();
    machines[2]->ShowWeapon();
    Frames(90);
    EXPECT_FLOAT_EQ(speed(machines[0]), base * 1.1f);
    EXPECT_FLOAT_EQ(speed(machines[1]), base * 1.05f);
    EXPECT_FLOAT_EQ(speed(machines[2]), base);
    EXPECT_FLOAT_EQ(speed(machines[3]), base) << "not equipped";

    // The bonus goes down again when a later warrior dies: one is left behind the first, so its
    // factor falls from 1.1 to 1.05.
    machines[2]->Die();
    Frames(40);
    EXPECT_FLOAT_EQ(speed(machines[0]), base * 1.05f) << "the dead leave the list";
}

// A siege warrior rolls its cart product into the nearest enemy; otherwise it takes the siege weapon
// of its product's type, else any, and only while an enemy lives.
TEST_F(WarriorMachines, ASiegeWarriorChoosesItsCartItsWeaponOrTheWayOut) {
    game::Enemy& enemy = AddEnemy("Enemy", {0, 0, 8}, 100);
    // Neither target has the type of the bomb or of the explosive projectile. That makes the cart
    // warrior go for the enemy and leaves the explosive one to the fallback.
    warriortest::TestTarget& catapult = AddTarget("Catapult", {2, 0, 2}, WorkshopType::Cannonball);
    warriortest::TestTarget& ballista = AddTarget("Ballista", {-2, 0, 4}, WorkshopType::Projectile);
    Frames(1);

    game::SiegeWarriorStateMachine& cart =
        MakeWarrior<game::SiegeWarriorStateMachine>("SiegeWarrior", {0, 0, 5}, WorkshopType::Bomb);
    cart.ShowWeapon();
    // The damage is set after the show has started and before the cart is sent off, and it is this
    // value the enemy loses.
    WarriorOf(cart).Damage = 12;
    ASSERT_TRUE(RunUntil(cart, "SiegeWarriorAttackState", 1));
    EXPECT_EQ(WarriorOf(cart).Enemy.Get(), &enemy);
    EXPECT_NE(WarriorOf(cart).GetGameObject().GetComponentInChildren<game::Projectile>(), nullptr)
        << "its cart";
    ASSERT_TRUE(RunUntil(cart, "CustomerSearchExitState", 2));
    // The warrior has already left its attack state while the bombs are still rolling, so the hit
    // needs these further frames. It leaves 88 of 100.
    Frames(40);
    EXPECT_DOUBLE_EQ(Hp(enemy), 100 - 12) << "the bombs rolled into it";
    EXPECT_EQ(WarriorOf(cart).GetGameObject().GetComponentInChildren<game::Projectile>(), nullptr);

    // From (1, 0, 0) the catapult is about 2.2 away and the ballista 5, so the plain projectile
    // shows that a matching type beats a shorter way. The explosive one finds no match and takes
    // the catapult.
    const struct {
        WorkshopType product;
        warriortest::TestTarget* expected;
    } cases[] = {{WorkshopType::Projectile, &ballista}, {WorkshopType::Projectile_Explosive, &catapult}};
    for (const auto& c : cases) {
        game::SiegeWarriorStateMachine& machine =
            MakeWarrior<game::SiegeWarriorStateMachine>("SiegeWarrior", {1, 0, 0}, c.product);
        // Taken before the warrior sets out, so the check measures this warrior's own action and
        // not the total.
        const int before = c.expected->actions;
        machine.ShowWeapon();
        ASSERT_TRUE(RunUntil(machine, "CustomerSearchExitState", 6)) << engine::EnumName(c.product);
        EXPECT_EQ(WarriorOf(machine).Target.Get(), c.expected) << engine::EnumName(c.product);
        EXPECT_EQ(WarriorOf(machine).Enemy.Get(), &enemy);
        EXPECT_EQ(c.expected->actions, before + 1) << engine::EnumName(c.product);
    }

    // With the last enemy dead, a warrior whose product matches the ballista must still leave
    // without a target. The ballista's count stays at the 1 from the first case above.
    enemy.ApplyDamage(1000, true);
    game::SiegeWarriorStateMachine& late =
        MakeWarrior<game::SiegeWarriorStateMachine>("SiegeWarrior", {1, 0, 0}, WorkshopType::Projectile);
    late.ShowWeapon();
    ASSERT_TRUE(RunUntil(late, "CustomerSearchExitState", 1));
    EXPECT_EQ(WarriorOf(late).Target.Get(), nullptr) << "no enemy to fire at";
    EXPECT_EQ(ballista.actions, 1);
}

// A warrior that finds its target busy waits, without a time limit, and works as soon as it is free.
TEST_F(WarriorMachines, ABusyTargetKeepsItsWarriorsWaiting) {
    AddEnemy("Enemy", {0, 0, 20}, 100);
    for (const char* kind : {"SiegeWarrior", "BreadWinner", "Builder"}) {
        // The target's type equals the product ordered, so the three kinds are all able to choose
        // it.
        warriortest::TestTarget& target =
            AddTarget(std::string("Target_") + kind, {0, 0, 3}, WorkshopType::Meat);
        target.InProgress = true;
        game::WarriorStateMachine& machine = MakeWarrior(kind, {0, 0, 2}, WorkshopType::Meat);
        machine.ShowWeapon();
        // Five seconds of waiting, far longer than the 70 frames that are enough below once the
        // target is free.
        Frames(60 * 5);
        EXPECT_EQ(target.actions, 0) << kind;
        // The kinds have differently named interact states, so only the common ending of the name
        // is looked for.
        EXPECT_EQ(StateOf(machine).find("InteractTargetState") != std::string::npos, true)
            << kind << StateOf(machine);
        target.InProgress = false;
        Frames(70);
        EXPECT_EQ(target.actions, 1) << kind;
        // Takes the used target off the list so that the next kind can only find its own.
        battle.WarriorTargets.clear();
    }
}

// The warrior's swing shows the trail in its hand while it lasts.
TEST_F(WarriorMachines, TheStrikeShowsTheTrailInTheHand) {
    AddEnemy("Enemy", {0, 0, 5}, 100);
    Frames(1);
    game::WarriorStateMachine& machine = MakeWarrior("Warrior", {0, 0, 3.5f}, WorkshopType::Spear);
    const engine::Transform* hand = Socket(WarriorOf(machine), game::ItemContainer::Hand);
    ASSERT_NE(hand, nullptr);
    // Found before the strike and kept, so that the same object is looked at during the swing and
    // after it.
    const engine::TrailRenderer* trail =
        hand->GetGameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    machine.SearchEnemy();
    // These frames cover the change into the attack and the start of the swing; the longer run
    // below lets it end.
    Frames(6);
    EXPECT_TRUE(trail->GetGameObject().ActiveSelf());
    Frames(60);
    EXPECT_FALSE(trail->GetGameObject().ActiveSelf());
}

}  // namespace
