/*
 * Follows the walk state from GoToPoint to its end: where it heads, how fast it moves and turns,
 * when it counts as arrived and which way the unit faces afterwards. Each test takes a unit from
 * the shared fixture, sets MovementPos and perhaps CurrentPoint, calls GoToPoint and steps frames.
 * MovementPos is where the unit walks to, while CurrentPoint is what it turns to on leaving the
 * walk, and the tests place the two apart to tell them from each other. The machine's journal
 * shows whether and when the state changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/navigation/WalkGraph.h"
#include "infrastructure/helpers/Point.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/UnitTestSupport.h"

using engine::Quaternion;
using engine::Vector3;
using game::UnitMoveToTargetState;
using testing::ElementsAre;
using unittest::Arriving;
using unittest::TestMachine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float eps = 1e-3f) {
    EXPECT_TRUE(engine::Approximately(a, b, eps)) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                                  << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

class UnitWalkTest : public unittest::UnitFixture {
protected:
    // A started unit, idle, with a clean journal.
    TestMachine& Walker(Vector3 at, float speed = 2, float stoppingDistance = 0) {
        TestMachine& m = MakeUnit(at, speed, stoppingDistance);
        // The first frame enters idle and journals it; clearing afterwards leaves the journal with
        // what the test itself causes.
        Frames(1);
        m.journal.clear();
        return m;
    }

    // The point is made directly in the engine, which owns it, so a test can destroy it separately
    // from the unit.
    game::Point& PointAt(Vector3 at) {
        engine::GameObject& o = engine.CreateObject("Point");
        o.GetTransform().SetPosition(at);
        return o.AddComponent<game::Point>();
    }

    static bool Walking(TestMachine& m) { return m.UnitAnimator()->GetAnimator()->GetBool("Move"); }
};

TEST_F(UnitWalkTest, TheUnitWalksToTheMovementPositionAtItsOwnHeightAndArrives) {
    TestMachine& m = Walker({0, 1, 0}, 4, 0.5f);
    m.MovementPos = {8, 5, 0};
    m.CurrentPoint = &PointAt({8, 0, 3});
    m.GoToPoint();
    // Drops the "Resting.Exit" that GoToPoint has just caused, so an empty journal below means the
    // walk has not ended.
    m.journal.clear();
    engine::NavAgent& agent = *m.MeshAgent();
    // The goal's height of 5 is replaced by the unit's own height of 1.
    ExpectNear(agent.Destination(), {8, 1, 0}, "destination");
    // The cast holds because TestFactory registers Arriving under the base walk key.
    ExpectNear(static_cast<Arriving*>(m.CurrentState())->PointPos(), {8, 1, 0}, "point position");
    EXPECT_TRUE(Walking(m));
    EXPECT_FALSE(agent.IsStopped());

    Frames(60);  // 4 of the 7.5 units
    EXPECT_TRUE(m.journal.empty());
    EXPECT_NEAR(m.GetTransform().Position().x, 4, 0.1);
    // Two seconds at speed 4 would cover 8 units, but the unit stops 0.5 short of x = 8. From
    // (7.5, 1, 0) to the point at (8, 0, 3), the direction without height is (0.5, 0, 3).
    Frames(60);
    EXPECT_THAT(m.journal, ElementsAre("Arriving.NextState", "Resting.Enter"));
    EXPECT_EQ(m.CurrentState(), m.Factory()->GetState<game::UnitIdleState>());
    EXPECT_FALSE(Walking(m));
    EXPECT_NEAR(m.GetTransform().Position().x, 7.5f, 0.1);
    EXPECT_NEAR(m.GetTransform().Position().y, 1, 1e-5);
    // Arrived, the unit faces its point.
    ExpectNear(m.GetTransform().Forward(), Vector3(0.5f, 0, 3).Normalized(), "facing the point");
}

TEST_F(UnitWalkTest, ItTurnsAlongThePathAtMostAThousandDegreesPerSecond) {
    // At speed 1 the goal is 10 seconds away, so the few frames here test turning with no arrival
    // to interfere.
    TestMachine& m = Walker({0, 0, 0}, 1);
    m.GetTransform().SetRotation(Quaternion::Euler(0, 270, 0));  // its back to the goal
    m.MovementPos = {10, 0, 0};
    m.GoToPoint();
    const Quaternion wanted = Quaternion::LookRotation(Vector3::Right());
    Frames(1);
    // Each frame turns by 1000 / 60, about 16.7 degrees: 163.3 remain after one frame and 63.3
    // after seven. The turn ends on the wanted direction without overshooting.
    EXPECT_NEAR(Quaternion::Angle(m.GetTransform().Rotation(), wanted), 180 - 1000.0 / 60, 0.05);
    Frames(6);
    EXPECT_NEAR(Quaternion::Angle(m.GetTransform().Rotation(), wanted), 180 - 7 * 1000.0 / 60, 0.05);
    Frames(5);  // 12 frames turn 200 degrees: it looks ahead
    ExpectNear(m.GetTransform().Forward(), Vector3::Right(), "facing the way");
}

TEST_F(UnitWalkTest, AtTimeScaleZeroAWalkingUnitNeitherMovesNorTurns) {
    TestMachine& m = Walker({0, 0, 0});
    m.GetTransform().SetRotation(Quaternion::Euler(0, 270, 0));
    m.MovementPos = {10, 0, 0};
    m.GoToPoint();
    m.journal.clear();
    // Frames still run at this scale, but with no game time passing. The empty journal shows that
    // standing still is not mistaken for arriving.
    engine.GetTime().SetTimeScale(0);
    const Quaternion before = m.GetTransform().Rotation();
    Frames(30);
    ExpectNear(m.GetTransform().Position(), {0, 0, 0}, "position");
    EXPECT_LT(Quaternion::Angle(m.GetTransform().Rotation(), before), 1e-3f);
    EXPECT_TRUE(m.journal.empty());
}

// A walk that cannot go anywhere ends in the first update after its entry, where the unit stands.
TEST_F(UnitWalkTest, AWalkToWhereTheUnitStandsOrToNowhereEndsAtOnce) {
    struct Case {
        const char* name;
        Vector3 goal;
    };
    // The unit stands on a corridor from (0,0,0) to (10,0,0); an island lies far away.
    engine.CreateObject("Ground").AddComponent<engine::WalkGraph>().Set(
        {{0, 0, 0}, {10, 0, 0}, {50, 0, 50}, {60, 0, 50}}, {{0, 1}, {2, 3}});
    // Walker makes a new unit for each case, so the second starts with its own journal and state
    // even though the first still stands in the level.
    for (const Case& c : {Case{"already there", {2, 0, 0}}, Case{"unreachable", {55, 0, 50}}}) {
        TestMachine& m = Walker({2, 0, 0});
        m.MovementPos = c.goal;
        m.GoToPoint();
        // GoToPoint leaves idle but does not finish the walk inside the call, even with nowhere to
        // go; the next frame does that.
        EXPECT_THAT(m.journal, ElementsAre("Resting.Exit")) << c.name;
        m.journal.clear();
        Frames(1);
        EXPECT_THAT(m.journal, ElementsAre("Arriving.NextState", "Resting.Enter")) << c.name;
        ExpectNear(m.GetTransform().Position(), {2, 0, 0}, c.name);
    }
}

// Leaving the walk, the unit faces its point at once.
TEST_F(UnitWalkTest, OnLeavingTheWalkTheUnitFacesItsPoint) {
    enum class PointKind { Side, Above, Gone, None };
    struct Case {
        const char* name;
        PointKind kind;
        Vector3 forward;
    };
    // At 45 degrees the starting direction matches neither Right nor Forward, so a unit that kept
    // its rotation can be told from one that turned.
    const Quaternion start = Quaternion::Euler(0, 45, 0);
    // Height is ignored when facing the point: (6, 7, 0) seen from (2, 0, 0) leaves a direction
    // along x. A point straight above leaves no horizontal direction, and the unit then faces
    // Forward instead of keeping its rotation. With no living point the rotation stays as it was.
    const Case cases[] = {
        {"a point to the side", PointKind::Side, Vector3::Right()},
        {"a point straight above", PointKind::Above, Vector3::Forward()},
        {"the point is gone", PointKind::Gone, start * Vector3::Forward()},
        {"no point", PointKind::None, start * Vector3::Forward()},
    };
    for (const Case& c : cases) {
        TestMachine& m = Walker({2, 0, 0});
        if (c.kind == PointKind::Side)
            m.CurrentPoint = &PointAt({6, 7, 0});
        if (c.kind == PointKind::Above)
            m.CurrentPoint = &PointAt({2, 9, 0});
        if (c.kind == PointKind::Gone) {
            game::Point& p = PointAt({6, 0, 0});
            m.CurrentPoint = &p;
            engine.Destroy(p.GetGameObject());
            Frames(1);  // freed at the end of the frame
        }
        // Set after the frame that frees the point, so the walk begins with exactly this rotation.
        m.GetTransform().SetRotation(start);
        m.MovementPos = {2, 0, 0};
        m.GoToPoint();
        // No frame runs between GoToPoint and Idle, so the turn has to come from leaving the walk
        // and not from an update.
        m.Idle();
        ExpectNear(m.GetTransform().Forward(), c.forward, c.name);
        EXPECT_FALSE(Walking(m)) << c.name;
    }
}

TEST_F(UnitWalkTest, TheMachineTakesTheLevelsSceneDataFromTheContainer) {
    game::DataScene scene;
    // Must come before MakeUnit, which starts the level.
    level.Bind<game::DataScene>().FromInstance(scene);
    TestMachine& m = MakeUnit();
    EXPECT_EQ(m.SceneData(), &scene);
    EXPECT_EQ(m.GameFactory(), nullptr);  // a context without one
}

}  // namespace
