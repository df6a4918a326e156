/*
 * Tests how a unit's state machine builds its state table, switches between states and ticks the
 * current one. A unit is made and normally given one frame, which builds the table and enters
 * idle; the test then switches and reads the order of exits, entries and updates from the
 * machine's journal. The hooks onCheck and onWorkEnter let a test act from within a state's entry,
 * and counters and log lines cover what the journal does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "level/UnitTestSupport.h"
#include "support/LogCapture.h"

using game::UnitArgs;
using game::UnitIdleState;
using game::UnitMoveToTargetState;
using game::UnitSearchState;
using testing::ElementsAre;
using unittest::Arriving;
using unittest::Deciding;
using unittest::Resting;
using unittest::TestMachine;
using unittest::Working;

namespace {

// A key no table holds.
class Nowhere {};

// Arguments with data of their own for the state they enter.
struct ShiftArgs : UnitArgs {
    // The key given to the base decides which state is entered; Shift only rides along and is got
    // back by casting EventArgs to this type.
    ShiftArgs(game::StateKey state, int shift) : UnitArgs(state), Shift(shift) {}
    int Shift;
};

class UnitStateMachineTest : public unittest::UnitFixture {
protected:
    // A unit that has started: its table is built and it stands in its start state.
    TestMachine& Started() {
        TestMachine& m = MakeUnit();
        Frames(1);
        // Clearing the journal drops the Resting.Enter of the start, so a test sees just what its
        // own switches cause.
        m.journal.clear();
        return m;
    }
};

TEST_F(UnitStateMachineTest, ATableBuiltOnStartHoldsTheKindsStatesUnderTheBaseKeys) {
    TestMachine& m = MakeUnit();
    EXPECT_EQ(m.Factory(), nullptr);
    Frames(1);
    ASSERT_NE(m.Factory(), nullptr);
    EXPECT_NE(dynamic_cast<Resting*>(m.Factory()->GetState<UnitIdleState>()), nullptr);
    EXPECT_NE(dynamic_cast<Deciding*>(m.Factory()->GetState<UnitSearchState>()), nullptr);
    EXPECT_NE(dynamic_cast<Arriving*>(m.Factory()->GetState<UnitMoveToTargetState>()), nullptr);
    EXPECT_NE(m.Factory()->GetState<Working>(), nullptr);
    EXPECT_EQ(m.Factory()->GetState<Nowhere>(), nullptr);
    // It starts idle, in its own idle state.
    EXPECT_EQ(m.CurrentState(), m.Factory()->GetState<UnitIdleState>());
    EXPECT_THAT(m.journal, ElementsAre("Resting.Enter"));

    // The plain level machine keeps the base states.
    auto& plain = MakeUnit<game::UnitStateMachine>();
    Frames(1);
    // typeid on the dereferenced state gives its exact class; a dynamic_cast would also pass for a
    // derived state and prove nothing here.
    EXPECT_EQ(typeid(*plain.Factory()->GetState<UnitIdleState>()), typeid(UnitIdleState));
    EXPECT_EQ(typeid(*plain.Factory()->GetState<UnitSearchState>()), typeid(UnitSearchState));
    EXPECT_EQ(typeid(*plain.Factory()->GetState<UnitMoveToTargetState>()), typeid(UnitMoveToTargetState));
    EXPECT_EQ(plain.CurrentState(), plain.Factory()->GetState<UnitIdleState>());
}

TEST_F(UnitStateMachineTest, SwitchingToTheCurrentKeyExitsAndReentersTheSameState) {
    TestMachine& m = Started();
    m.SwitchState<Working>();
    game::UnitBaseState* working = m.CurrentState();
    m.journal.clear();
    m.SwitchState<Working>();
    EXPECT_THAT(m.journal, ElementsAre("Working.Exit", "Working.Enter"));
    EXPECT_EQ(m.CurrentState(), working);
    EXPECT_EQ(m.PrevState, working);
}

TEST_F(UnitStateMachineTest, ASwitchInsideAnEntryExitsTheEnteringStateAndLeavesItAsPrevious) {
    TestMachine& m = Started();
    // The hook runs inside Deciding's entry, so Idle is a switch nested in SearchPoint's. The
    // outer switch must set the current state before calling the entry and not after it, or it
    // would overwrite the inner result.
    m.onCheck = [&] { m.Idle(); };
    m.SearchPoint();
    EXPECT_THAT(m.journal, ElementsAre("Resting.Exit", "Deciding.Enter", "Deciding.Exit", "Resting.Enter"));
    EXPECT_EQ(m.CurrentState(), m.Factory()->GetState<UnitIdleState>());
    EXPECT_EQ(m.PrevState, m.Factory()->GetState<UnitSearchState>());

    // A search that finds nothing stays current.
    m.onCheck = nullptr;
    m.SearchPoint();
    EXPECT_EQ(m.CurrentState(), m.Factory()->GetState<UnitSearchState>());
}

TEST_F(UnitStateMachineTest, TheTickRunsTheCurrentStatesUpdate) {
    TestMachine& m = Started();
    m.SwitchState<Working>();
    m.journal.clear();
    Frames(2);
    EXPECT_THAT(m.journal, ElementsAre("Working.Update", "Working.Update"));
    // An inactive object gets no tick, so the journal stays at two lines.
    m.GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(m.journal.size(), 2u);
}

TEST_F(UnitStateMachineTest, AMissingKeyLeavesTheUnitWithoutAStateAndIsLoggedOncePerKey) {
    TestMachine& m = Started();
    m.SwitchState<Working>();
    m.journal.clear();
    testsupport::LogCapture log;
    m.SwitchState<Nowhere>();
    EXPECT_THAT(m.journal, ElementsAre("Working.Exit"));
    EXPECT_EQ(m.CurrentState(), nullptr);
    EXPECT_NE(m.PrevState, nullptr);
    Frames(3);  // nothing runs
    EXPECT_THAT(m.journal, ElementsAre("Working.Exit"));
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log.Lines()[0].condition,
              "UnitBaseStateMachine on 'Unit': no state under the key Nowhere; the unit stands still");

    // The same key again, also through arguments, adds no line.
    m.SwitchState<Nowhere>();
    m.SwitchState(std::make_shared<UnitArgs>(game::StateKey::Of<Nowhere>()));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // Another switch brings the unit back.
    m.SwitchState<Working>();
    EXPECT_EQ(m.CurrentState(), m.Factory()->GetState<Working>());

    // Every machine reports for itself.
    TestMachine& other = Started();
    // The first machine has already logged this key; a second line shows that the record of
    // reported keys belongs to one machine and is not shared.
    other.SwitchState<Nowhere>();
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(UnitStateMachineTest, ASwitchBeforeTheStartFindsNoTableAndSaysSo) {
    TestMachine& m = MakeUnit();
    testsupport::LogCapture log;
    m.SwitchState<Working>();
    EXPECT_EQ(m.CurrentState(), nullptr);
    EXPECT_TRUE(log.Contains("no state under the key Working before its table is built"));
    Frames(1);
    EXPECT_EQ(m.CurrentState(), m.Factory()->GetState<UnitIdleState>());
}

TEST_F(UnitStateMachineTest, ArgumentsReachTheStateTheyEnterAndStayThroughKeyedSwitches) {
    TestMachine& m = Started();
    game::UnitBaseState* working = m.Factory()->GetState<Working>();
    EXPECT_EQ(working->EventArgs, nullptr);

    auto args = std::make_shared<ShiftArgs>(game::StateKey::Of<Working>(), 3);
    // The state sees its record already in its entry.
    int seenOnEntry = 0;
    // If the record were handed over after the entry, the cast would find null and seenOnEntry
    // would stay 0.
    m.onWorkEnter = [&] {
        if (auto shift = std::dynamic_pointer_cast<ShiftArgs>(working->EventArgs))
            seenOnEntry = shift->Shift;
    };
    m.SwitchState(args);
    EXPECT_THAT(m.journal, ElementsAre("Resting.Exit", "Working.Enter"));
    EXPECT_EQ(m.CurrentState(), working);
    EXPECT_EQ(seenOnEntry, 3);
    EXPECT_EQ(working->EventArgs, args);

    m.Idle();
    // A switch by key alone does not clear the record, so a state entered this way still sees the
    // arguments of its last switch with arguments.
    m.SwitchState<Working>();
    EXPECT_EQ(working->EventArgs, args);
    // Other states are not handed the record.
    EXPECT_EQ(m.Factory()->GetState<UnitIdleState>()->EventArgs, nullptr);
}

TEST_F(UnitStateMachineTest, IdlePollsOnlyWhenMoreThanATenthOfASecondHasGathered) {
    // The limit is strict: the frames gather 0.05, 0.10 and 0.15, and only the third polls and
    // sets the time back to 0.
    TestMachine& m = MakeUnit();
    Frames(1, 0.05);  // starts idle and gathers its first 0.05 s
    auto* idle = static_cast<Resting*>(m.Factory()->GetState<UnitIdleState>());
    Frames(1, 0.05);  // exactly 0.1: not yet
    EXPECT_EQ(m.idleChecks, 0);
    EXPECT_FLOAT_EQ(idle->TimeElapsed(), 0.1f);
    Frames(1, 0.05);
    EXPECT_EQ(m.idleChecks, 1);
    EXPECT_EQ(idle->TimeElapsed(), 0);

    // The shop stands still at time scale 0.
    engine.GetTime().SetTimeScale(0);
    // Thirty frames of 0.05 s would be enough for ten polls, but at time scale 0 nothing is
    // gathered.
    Frames(30, 0.05);
    EXPECT_EQ(m.idleChecks, 1);
    engine.GetTime().SetTimeScale(1);

    // Leaving idle through a switch keeps the gathered time for the next visit.
    Frames(1, 0.05);
    m.SwitchState<Working>();
    // The frames spent in Working add nothing to idle's time, so it comes back with 0.05, stands
    // at 0.10 after one frame without polling, and polls at 0.15.
    Frames(3, 0.05);
    m.Idle();
    Frames(1, 0.05);
    EXPECT_EQ(m.idleChecks, 1);
    Frames(1, 0.05);  // 0.05 + 0.05 + 0.05
    EXPECT_EQ(m.idleChecks, 2);
}

}  // namespace
