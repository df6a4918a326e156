/*
 * Enters the level load state over a small hand-built level and checks who was created and where
 * they stand. The workshops, spawn point, counters and saved counts are set up first, because
 * Enter does its work from them within the call and no frame is stepped afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/states/LoadLevelState.h"
#include "level/StaffTestSupport.h"
#include "level/staff/Player.h"

namespace {

class LevelLoadStaffTest : public stafftest::StaffFixture {};

TEST_F(LevelLoadStaffTest, TheLevelLoadBringsInThePlayerTheOtherStaffAndTheSavedNumberOfCustomers) {
    BuildWorkshops();
    engine::Transform& spawn = engine.CreateObject("Spawn").GetTransform();
    spawn.SetPosition({3, 0, 2});
    data.CashierSpawnPoint = engine::Handle<engine::Transform>(&spawn);
    game::OrderPoint& first = MakeCounter({-2, 0, 0});
    game::OrderPoint& last = MakeCounter({2, 0, 0});
    data.OrderPoint = {engine::Handle<game::Point>(&first), engine::Handle<game::Point>(&last)};
    // The count includes the player: 3 gives one Player and two other cashiers.
    Storage().UpgradeData.StaffCount = 3;
    Storage().UpgradeData.ClientsCount = 2;

    game::RoutineRunner runner(engine);
    game::LoadLevelState state(data, runner, nullptr, &level.Resolve<game::GameFactory>(), &engine);
    state.Enter();

    const auto players = engine.FindObjectsOfType<game::Player>();
    ASSERT_EQ(players.size(), 1u);
    const engine::Vector3 offset = players[0]->GetTransform().Position() - spawn.Position();
    // The player may stand anywhere within 1 unit of the spawn point on the ground plane. The
    // small extra allows for float rounding.
    EXPECT_EQ(offset.y, 0);
    EXPECT_LE(std::hypot(offset.x, offset.z), 1.0f + 1e-5f);
    EXPECT_EQ(players[0]->GetTransform().Rotation(), engine::Quaternion::Identity());
    // The others stand at the counters' staff sides, from the last counter backwards.
    std::vector<engine::Vector3> others;
    // A Player is a Cashier too, so the search returns it as well and the cast leaves it out.
    for (const game::Cashier* c : engine.FindObjectsOfType<game::Cashier>())
        if (!dynamic_cast<const game::Player*>(c))
            others.push_back(c->GetTransform().Position());
    EXPECT_EQ(others,
              (std::vector<engine::Vector3>{last.CashierPos().Position(), first.CashierPos().Position()}));
    EXPECT_EQ(engine.FindObjectsOfType<game::Customer>().size(), 2u);
}

}  // namespace
