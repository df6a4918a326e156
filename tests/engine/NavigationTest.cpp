/*
 * Checks how a NavAgent walks to its destination, on open ground and along a WalkGraph, by
 * stepping a real Engine through simulated frames. The fixture owns the engine, and its helpers
 * create the agent and the graph inside it. A test sets a destination, lets Run pass some seconds
 * and then reads position, remaining distance and steering target. Where a graph is used it is
 * created before the destination is set, because the path is already looked at right after
 * SetDestination.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using engine::Engine;
using engine::GameObject;
using engine::NavAgent;
using engine::Vector3;
using engine::WalkGraph;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Navigation : public testing::Test {
protected:
    NavAgent& Agent(Vector3 at, float speed = 2, float stopping = 0) {
        GameObject& o = engine.CreateObject("unit");
        o.GetTransform().SetPosition(at);
        auto& a = o.AddComponent<NavAgent>();
        a.SetSpeed(speed);
        a.SetStoppingDistance(stopping);
        return a;
    }
    // An L-shaped corridor (0,0) -> (10,0) -> (10,10) and a separate island far away.
    WalkGraph& Graph() {
        auto& g = engine.CreateObject("ground").AddComponent<WalkGraph>();
        // The last two points are joined only to each other, so (55,0,50) lies on an edge but
        // cannot be reached from the corridor.
        g.Set({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {50, 0, 50}, {60, 0, 50}}, {{0, 1}, {1, 2}, {3, 4}});
        g.SetReach(1);
        return g;
    }
    void Run(double seconds) {
        // Rounding keeps the frame count whole where the division lands just under an integer: 0.1
        // seconds are 6 frames, 0.5 are 30.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
            engine.Step(kFrame);
    }
    Engine engine;
};

}  // namespace

TEST_F(Navigation, WalksStraightArrivesAndNeverTurns) {
    NavAgent& a = Agent({0, 1, 0});
    a.GetTransform().SetEulerAngles({0, 45, 0});
    const auto rotation = a.GetTransform().Rotation();
    ASSERT_TRUE(a.SetDestination({6, 0, 8}));
    EXPECT_TRUE(a.HasPath());
    // The distance is measured on the ground: 6 and 8 give 10, and the height difference of 1 is
    // left out.
    EXPECT_NEAR(a.RemainingDistance(), 10, 1e-4);
    EXPECT_TRUE(engine::Approximately(a.SteeringTarget(), {6, 0, 8}));

    Run(1);
    EXPECT_NEAR(a.RemainingDistance(), 8, 1e-3);
    EXPECT_EQ(a.GetTransform().Rotation(), rotation);
    EXPECT_NEAR(a.GetTransform().Position().y, 1, 1e-6);  // the height stays

    // The 8 units left take 4 of these 5 seconds at speed 2; the path is still held after arrival.
    Run(5);
    EXPECT_TRUE(engine::Approximately(a.GetTransform().Position(), {6, 1, 8}, 1e-3f));
    EXPECT_NEAR(a.RemainingDistance(), 0, 1e-3);
    EXPECT_TRUE(a.HasPath());
}

TEST_F(Navigation, StopsAtTheStoppingDistance) {
    NavAgent& a = Agent({0, 0, 0}, 4, 1.5f);
    a.SetDestination({10, 0, 0});
    Run(5);
    EXPECT_NEAR(a.GetTransform().Position().x, 8.5f, 1e-3);
    EXPECT_NEAR(a.RemainingDistance(), 1.5f, 1e-3);
}

// Walkers wait for "remaining <= stopping distance"; rounding must never leave it a hair above.
TEST_F(Navigation, AtRestTheRemainingDistanceIsWithinTheStoppingDistance) {
    struct Case {
        float speed, stopping;
        Vector3 destination;
    };
    const Case cases[] = {
        {4.1f, 0.5f, {7.1f, 0, 2.627f}}, {4.1f, 0.7f, {12.34f, 0, 4.5658f}}, {4.1f, 1.1f, {9.9f, 0, 3.663f}},
        {5.5f, 0.3f, {3.3f, 0, 1.221f}}, {5.5f, 1.5f, {12.34f, 0, 4.5658f}}, {2, 0.5f, {8, 0, 0}},
    };
    for (const Case& c : cases) {
        NavAgent& a = Agent({0.1f, 0, -0.7f}, c.speed, c.stopping);
        a.SetDestination(c.destination);
        Run(5);
        // No tolerance here, because this is the very comparison a walker waits for. The next
        // check catches an agent that stops well inside the limit.
        EXPECT_LE(a.RemainingDistance(), c.stopping) << c.speed << " " << c.stopping;
        EXPECT_NEAR(a.RemainingDistance(), c.stopping, 1e-3) << c.speed << " " << c.stopping;
    }
}

TEST_F(Navigation, StoppedKeepsThePathAndTimeScaleZeroHolds) {
    NavAgent& a = Agent({0, 0, 0});
    a.SetDestination({10, 0, 0});
    a.SetStopped(true);
    Run(1);
    EXPECT_EQ(a.GetTransform().Position(), Vector3::Zero());
    EXPECT_TRUE(a.HasPath());
    a.SetStopped(false);
    engine.GetTime().SetTimeScale(0);
    Run(1);
    EXPECT_EQ(a.GetTransform().Position(), Vector3::Zero());
    engine.GetTime().SetTimeScale(2);
    Run(1);
    // Speed 2 at double time for one second gives 4, so the two held seconds are not made up for
    // later.
    EXPECT_NEAR(a.GetTransform().Position().x, 4, 1e-3);
}

TEST_F(Navigation, FollowsTheWalkGraphAroundTheCorner) {
    Graph();
    NavAgent& a = Agent({0, 0, 0}, 5);
    ASSERT_TRUE(a.SetDestination({10, 0, 10}));
    EXPECT_NEAR(a.RemainingDistance(), 20, 1e-3);
    EXPECT_TRUE(engine::Approximately(a.SteeringTarget(), {10, 0, 0}));
    // Speed 5 covers 15 units in 3 seconds: 10 to the corner and 5 along the second leg.
    Run(3);
    EXPECT_TRUE(engine::Approximately(a.GetTransform().Position(), {10, 0, 5}, 1e-3f));
    EXPECT_TRUE(engine::Approximately(a.SteeringTarget(), {10, 0, 10}));
}

TEST_F(Navigation, UnreachableDestinationsGiveNoPath) {
    Graph();
    NavAgent& a = Agent({0, 0, 0});
    struct Case {
        const char* what;
        Vector3 destination;
    } cases[] = {
        {"off the graph", {5, 0, 5}},
        {"on an island", {55, 0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good path is set first, so the refused destination has to clear it and not leave the
        // agent walking on.
        a.SetDestination({10, 0, 0});
        EXPECT_FALSE(a.SetDestination(c.destination));
        EXPECT_FALSE(a.HasPath());
        EXPECT_TRUE(std::isinf(a.RemainingDistance()));
        Run(0.5);
        EXPECT_EQ(a.GetTransform().Position(), Vector3::Zero());
    }
    testsupport::LogCapture logs;
    EXPECT_FALSE(a.SetDestination({NAN, 0, 0}));
    EXPECT_TRUE(logs.Contains("not a finite point"));
}

TEST_F(Navigation, ContinuesFromWhereARigidbodyPushedIt) {
    NavAgent& a = Agent({0, 0, 0}, 1);
    a.SetDestination({10, 0, 0});
    auto& body = a.GetGameObject().AddComponent<engine::Rigidbody>();
    body.AddForce({0, 0, 3}, engine::ForceMode::VelocityChange);
    body.SetDrag(10);
    Run(0.1);
    const Vector3 p = a.GetTransform().Position();
    EXPECT_GT(p.z, 0.01f);
    // The distance must count from the pushed position, not from where the agent's own steps would
    // have put it.
    EXPECT_NEAR(a.RemainingDistance(), std::hypot(10 - p.x, p.z), 1e-3);
    Run(20);
    EXPECT_TRUE(engine::Approximately(a.GetTransform().Position(), {10, 0, 0}, 1e-3f));
}

TEST_F(Navigation, BadGraphEdgesAreLoggedAndLeftOut) {
    testsupport::LogCapture logs;
    auto& g = engine.CreateObject("ground").AddComponent<WalkGraph>();
    // Only 0-1 remains: 1-7 names a point beyond the two given, and 0-0 joins a point to itself.
    g.Set({{0, 0, 0}, {1, 0, 0}}, {{0, 1}, {1, 7}, {0, 0}});
    EXPECT_EQ(g.Edges().size(), 1u);
    EXPECT_TRUE(logs.Contains("1-7"));
}
