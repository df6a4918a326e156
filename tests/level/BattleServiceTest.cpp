/*
 * Tests the battle service's decisions one by one: which enemy or target is nearest, how much a
 * tap deals, where the camera goes, whether the boss is dead, how far the battle has progressed
 * and what a kill leaves behind. Most tests write enemy health or level data directly, call the
 * service, and compare the answer with a value worked out from the positions. The order in which
 * enemies and targets are added matters, since it becomes the list order that settles ties. Camera
 * tests also step time, because the camera glides to its goal.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "level/BattleTestSupport.h"
#include "level/battle/BattleService.h"
#include "level/battle/Boss.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/DamageWidget.h"
#include "level/battle/EnemyHpProgressProvider.h"
#include "level/orders/Order.h"
#include "level/workshops/DataWorkshop.h"

namespace {

using game::WorkshopType;

// A target that only stands somewhere.
class StandTarget : public game::CustomerTarget {
public:
    void Action(game::Customer&) override {}
};

class BattleServiceTest : public battletest::BattleFixture {
protected:
    // Adds a target to the end of the battle record's list. The product type is set inside the
    // callback, while the object is being built, and the call order becomes the list order that
    // ties depend on.
    StandTarget& AddTarget(const std::string& name, engine::Vector3 at, WorkshopType type) {
        StandTarget* made = nullptr;
        level.Instantiate(name, [&](engine::GameObject& o) {
            o.GetTransform().SetPosition(at);
            made = &o.AddComponent<StandTarget>();
            made->Type = type;
        });
        battle.WarriorTargets.emplace_back(made);
        return *made;
    }
    // Writes zero health straight into the saved record. No hit or kill goes through the service,
    // so a test can mark an enemy dead without a kill being recorded, and can bring it back by
    // writing the health again.
    static void Kill(game::Enemy& enemy) { enemy.PersistentData()->Hp = 0; }
    // Turns a null result into a plain word, so a table row can expect "no one" in the same way as
    // it expects a name.
    static std::string NameOf(const engine::Component* c) { return c ? c->GetGameObject().Name() : "none"; }
};

TEST_F(BattleServiceTest, TheNearestLiveEnemyIsChosenAndTiesKeepTheListOrder) {
    game::Enemy& left = AddEnemy("Left", {-3, 0, 10}, 10);
    game::Enemy& right = AddEnemy("Right", {3, 0, 10}, 10);
    game::Enemy& far = AddEnemy("Far", {0, 0, 20}, 10);

    // From (4, 0, 10) Right is 1 away and Left is 7. From (0, 0, 10) both are 3 away, so Left wins
    // by being added first; with both dead, Far at a distance of 10 is what remains.
    const struct {
        const char* what;
        std::vector<game::Enemy*> dead;
        engine::Vector3 from;
        const char* expected;
    } cases[] = {
        {"the nearer one", {}, {4, 0, 10}, "Right"},
        {"equal distances: the first in the list", {}, {0, 0, 10}, "Left"},
        {"the dead are passed over", {&left, &right}, {0, 0, 10}, "Far"},
        {"none when all are dead", {&left, &right, &far}, {0, 0, 0}, "none"},
    };
    for (const auto& c : cases) {
        // Health is restored before each row, otherwise the enemies killed for one row would still
        // be dead in the next.
        for (game::Enemy* e : {&left, &right, &far})
            e->PersistentData()->Hp = 10;
        for (game::Enemy* e : c.dead)
            Kill(*e);
        EXPECT_EQ(NameOf(Service().GetEnemy(c.from)), c.expected) << c.what;
    }
}

TEST_F(BattleServiceTest, AWarriorGetsTheNearestTargetOfItsProductElseTheNearestOfAny) {
    // The objects are named by their index in the row. In the first row the spears stand at 3 and
    // 6, so T1 wins; in the third no spear exists and the mace at 4 beats the axe at 9.
    const struct {
        const char* what;
        std::vector<std::pair<engine::Vector3, WorkshopType>> targets;
        WorkshopType wanted;
        const char* expected;
    } cases[] = {
        {"the nearest of the type",
         {{{0, 0, 9}, WorkshopType::Axe}, {{0, 0, 3}, WorkshopType::Spear}, {{0, 0, 6}, WorkshopType::Spear}},
         WorkshopType::Spear,
         "T1"},
        {"equal distances keep the list order",
         {{{-2, 0, 0}, WorkshopType::Spear}, {{2, 0, 0}, WorkshopType::Spear}},
         WorkshopType::Spear,
         "T0"},
        {"no target of the type: the nearest of any",
         {{{0, 0, 9}, WorkshopType::Axe}, {{0, 0, 4}, WorkshopType::Mace}},
         WorkshopType::Spear,
         "T1"},
        {"no target at all", {}, WorkshopType::Spear, "none"},
    };
    for (const auto& c : cases) {
        // The last row's targets are destroyed before the list is cleared, since the list is the
        // way to reach them. The frame that follows lets the destruction finish before new objects
        // reuse the names.
        for (const auto& t : battle.WarriorTargets) {
            if (t)
                t->GetGameObject().Destroy();
        }
        battle.WarriorTargets.clear();
        Frames(1);
        for (size_t i = 0; i < c.targets.size(); ++i)
            AddTarget("T" + std::to_string(i), c.targets[i].first, c.targets[i].second);
        EXPECT_EQ(NameOf(Service().GetTarget({0, 0, 0}, c.wanted)), c.expected) << c.what;
    }
}

TEST_F(BattleServiceTest, AnOrdersWorkshopRecordIsTheScenesRecordOfItsProduct) {
    BuildDagger();
    // The steps run from material to product, so the last one, Dagger, picks the record and not
    // the Ingot before it.
    const game::Order twoSteps(nullptr, 1, {WorkshopType::Ingot, WorkshopType::Dagger});
    const game::DataWorkshop* record = Service().GetDataWorkshop(twoSteps);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Type, WorkshopType::Dagger);
    // No spear workshop stands in this scene, so the lookup answers null instead of a record of
    // another product.
    EXPECT_EQ(Service().GetDataWorkshop(game::Order(nullptr, 1, {WorkshopType::Spear})), nullptr);
}

TEST_F(BattleServiceTest, ATapDealsAShareOfTheWorkshopProfitAtLeastOneAndAtMostTheLargestDouble) {
    // No workshop built: the share of nothing is raised to 1.
    battle.TapDamagePercent = 50;
    EXPECT_EQ(Service().GetAllProfit(), 1.0);

    BuildDagger();
    // The total is read from the workshop service and not written as a number, so the test holds
    // whatever profit the game's content gives the dagger.
    const double total = level.Resolve<game::WorkshopService>().GetAllProfit();
    ASSERT_GT(total, 0);
    // The factor is single precision: 30 % times 1.5 is 0.449999988 of the profit, not 0.45.
    battle.TapDamagePercent = 30;
    Storage().UpgradeData.TapDamageScale = 1.5f;
    // Repeats the calculation in single precision and widens it only when multiplying. Working in
    // double from the start would give a slightly different product, and the comparison below is
    // exact.
    const float factor = 30 * 1.5f / 100.0f;
    // If the share were 1 or less, the minimum damage would hide the factor and the exact check
    // would say nothing about it.
    ASSERT_GT(total * factor, 1.0);
    EXPECT_EQ(Service().GetAllProfit(), total * static_cast<double>(factor));
    EXPECT_NE(Service().GetAllProfit(), total * 0.45);

    // A factor beyond single precision is infinite; the damage stops at the largest double.
    battle.TapDamagePercent = 3e38f;
    // 3e38 times 10 exceeds the largest float, about 3.4e38, so the product becomes infinity
    // before the profit is applied.
    Storage().UpgradeData.TapDamageScale = 10;
    EXPECT_EQ(Service().GetAllProfit(), std::numeric_limits<double>::max());
}

TEST_F(BattleServiceTest, TheBattleButtonFramesTheEnemyNearestTheStaffWithinTheCameraBounds) {
    game::Enemy& near = AddEnemy("Near", {0, 0, 30}, 10);
    game::Enemy& middle = AddEnemy("Middle", {0, 0, 40}, 10);
    game::Enemy& last = AddEnemy("Last", {0, 0, 70}, 10);

    // The goals are 20.5, 30.5 and 51. For the last enemy the plain sum would be 70 - 1.5 - 8 =
    // 60.5, which is past the upper bound of 52, so the camera stops at 52 - 1.
    const struct {
        const char* what;
        std::vector<game::Enemy*> dead;
        float expectedZ;
    } cases[] = {
        // Its point is 1.5 before it; the camera stands the offset (-8) behind that.
        {"the live enemy nearest the staff", {}, 30 - 1.5f - 8},
        {"the next once that one is dead", {&near}, 40 - 1.5f - 8},
        {"beyond the upper bound: the bound less 1", {&near, &middle}, 51},
    };
    for (const auto& c : cases) {
        for (game::Enemy* e : {&near, &middle, &last})
            e->PersistentData()->Hp = 10;
        for (game::Enemy* e : c.dead)
            Kill(*e);
        Service().ShowBattle();
        // A single frame is a small part of the move, so the camera must still be on its way;
        // jumping straight to the goal would fail here.
        Frames(1);
        EXPECT_NE(CameraZ(), c.expectedZ) << c.what << ": the camera moves over 0.3 s";
        Seconds(0.35);
        EXPECT_FLOAT_EQ(CameraZ(), c.expectedZ) << c.what;
    }
}

TEST_F(BattleServiceTest, WithAllEnemiesDeadTheBattleFramesTheLastOneWithoutTheOffset) {
    game::Enemy& first = AddEnemy("First", {0, 0, 30}, 10);
    game::Enemy& last = AddEnemy("Last", {0, 0, 20}, 10);
    Kill(first);
    Kill(last);
    // With nobody alive to fight the camera goes to the enemy's point itself: 20 - 1.5 = 18.5,
    // where the usual offset would have given 10.5.
    Service().ShowBattle();
    Seconds(0.35);
    EXPECT_FLOAT_EQ(CameraZ(), 20 - 1.5f);
}

TEST_F(BattleServiceTest, TheBaseButtonFramesTheStaffSpawnClampedToTheLowerBound) {
    AddEnemy("Enemy", {0, 0, 30}, 10);
    // Starts the camera far from the base, so that reaching the goal proves a move.
    SetCameraZ(30);
    Service().ShowBase();
    Seconds(0.35);
    // The spawn (z 2) plus the offset (-8) lies below the lower bound (-6) plus 1.
    EXPECT_FLOAT_EQ(CameraZ(), -5);
    // The spawn position is read again on each call. From z 10 the goal is 10 - 8 = 2, inside the
    // bounds, so no clamping applies.
    spawn->GetTransform().SetPosition({0, 0, 10});
    Service().ShowBase();
    Seconds(0.35);
    EXPECT_FLOAT_EQ(CameraZ(), 2);
}

TEST_F(BattleServiceTest, TheCameraIsInTheBattleAreaOnlyBeyondTheZoneValue) {
    battle.BattleZoneValue = 12;
    // The comparison is strict: 12 equals the zone value and still counts as the shop side. Twelve
    // is exact in a float, so the middle row is a true test of equality.
    const struct {
        float z;
        bool inZone;
    } cases[] = {{11.9f, false}, {12, false}, {12.01f, true}};
    for (const auto& c : cases) {
        SetCameraZ(c.z);
        EXPECT_EQ(Service().CheckBattleZone(), c.inZone) << c.z;
    }
}

TEST_F(BattleServiceTest, TheBossDecidesWhateverThePlainEnemiesBeforeItInTheList) {
    EXPECT_FALSE(Service().CheckBoss()) << "a level without a boss";
    // The plain enemy is added first on purpose. A check that stopped at the first list entry
    // would report its death as the boss's.
    game::Enemy& plain = AddEnemy("Plain", {0, 0, 30}, 10);
    game::Boss& boss = AddEnemy<game::Boss>("Boss", {0, 0, 40}, 20);
    Kill(plain);
    EXPECT_FALSE(Service().CheckBoss()) << "a dead plain enemy first, the boss alive";
    boss.PersistentData()->Hp = 0;
    EXPECT_TRUE(Service().CheckBoss());
    // Reviving the plain enemy must not change the answer either, because only the boss's health
    // counts.
    plain.PersistentData()->Hp = 10;
    EXPECT_TRUE(Service().CheckBoss());
}

TEST_F(BattleServiceTest, TheProgressIsTheShareOfHealthTakenOverTheEnemiesWithARecord) {
    game::EnemyHpProgressProvider& progress = level.Resolve<game::EnemyHpProgressProvider>();
    // Without enemies the total health is zero, so the provider has to answer 0 without dividing
    // by it.
    EXPECT_EQ(progress.GetProgress(), 0.0f) << "no enemy: nothing to take";
    game::Enemy& a = AddEnemy("A", {0, 0, 30}, 30);
    game::Enemy& b = AddEnemy("B", {0, 0, 40}, 10);
    EXPECT_EQ(progress.GetProgress(), 0.0f);
    // A has 10 of 30 left and B all of its 10, so 20 of 40 remain and the progress is 0.5.
    a.PersistentData()->Hp = 10;
    EXPECT_FLOAT_EQ(progress.GetProgress(), 0.5f);
    // An enemy without a record yet counts in neither sum.
    Storage().OtherData.Enemies.Remove(b.ID());
    EXPECT_FLOAT_EQ(progress.GetProgress(), 1 - 10.0f / 30);
    a.PersistentData()->Hp = 0;
    EXPECT_EQ(progress.GetProgress(), 1.0f);
}

TEST_F(BattleServiceTest, ADeathIsRecordedInTheWorldsKillsAndReported) {
    game::Boss& boss = AddEnemy<game::Boss>("Boss", {0, 0, 40}, 20);
    std::vector<std::string> killed;
    auto sub = Service().EnemyKilled().Subscribe(
        [&](game::Enemy& e) { killed.push_back(e.GetGameObject().Name()); });
    // The second argument marks an enemy found dead while the level starts. Such a call must add
    // nothing to the recorded kills, or each load would count the old deaths again.
    Service().KillEnemy(boss, true);
    EXPECT_TRUE(Storage().EventData.KilledEnemies.empty()) << "a kill at the start is no kill";
    Service().KillEnemy(boss, false);
    ASSERT_EQ(Storage().EventData.KilledEnemies.size(), 1u);
    EXPECT_TRUE(Storage().EventData.KilledEnemies[0].IsBoss);
    // Holding a single name shows that the first call raised no event, because the subscription
    // was already in place for both.
    EXPECT_EQ(killed, std::vector<std::string>{"Boss"});
}

TEST_F(BattleServiceTest, TheDamageNumberStandsWhereTheHitLanded) {
    const engine::Vector3 hit{1, 1, 10};
    Service().CreateDamageWidget(hit, 1234);
    auto* widget = engine.FindObjectOfType<game::DamageWidget>();
    ASSERT_NE(widget, nullptr);
    // The expected place is the world point projected through the level's camera, since the widget
    // stands in screen space. The amount is shown in the same short form as money.
    const engine::Vector3 screen = camera->WorldToScreenPoint(hit);
    EXPECT_FLOAT_EQ(widget->GetTransform().Position().x, screen.x);
    EXPECT_EQ(widget->TextMesh->GetText(), game::WalletService::ConvertMoney(1234));
}

}  // namespace
