/*
 * Provides a scripted unit kind and a fixture that assembles it in a running level. TestMachine
 * supplies a TestFactory, which registers the journaling states under the keys the base machine
 * looks up, so ordinary calls such as GoToPoint and Idle land in them. The states and the test
 * share the machine: states append to its journal and call its hooks, while the test sets the
 * hooks and reads the journal. UnitFixture starts the level when the first unit is made, so
 * further bindings have to come before that. Time moves on only through Frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/JsonRecord.h"
#include "engine/di/Container.h"
#include "engine/navigation/NavAgent.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/ticks/TicksService.h"
#include "level/units/UnitIdleState.h"
#include "level/units/UnitMoveToTargetState.h"
#include "level/units/UnitSearchState.h"
#include "level/units/UnitStateFactory.h"
#include "level/units/UnitStateMachine.h"

namespace unittest {

class TestMachine;

// A unit kind built the way the game's kinds are: its table refines idle, search and walk under
// their base keys and adds a state of its own. Every state writes "<state>.<call>" to the
// machine's journal; hooks let a test act inside a call.
class TestMachine : public game::UnitStateMachine {
public:
    // Entries stand in call order and pile up until a test clears them, so a test that compares
    // the whole journal should clear it after its setup.
    std::vector<std::string> journal;
    // When empty, the search decides nothing and stays where it is.
    std::function<void()> onCheck;   // the search's decision
    std::function<void()> onArrive;  // the walk's NextState; idle when empty
    std::function<void()> onWorkEnter;
    // Idle's checks are counted here instead of being journaled, which keeps the journal to state
    // changes and stays readable over many frames.
    int idleChecks = 0;

protected:
    std::unique_ptr<game::UnitBaseStateFactory> StateFactory() override;
};

// Enter, exit and the switch check replace the base versions without calling them, so the check
// itself does not take the unit out of idle. The rest of UnitIdleState's behaviour is inherited as
// it is.
class Resting : public game::UnitIdleState {
public:
    Resting(TestMachine& m, game::UnitBaseStateFactory& f) : UnitIdleState(m, f), _machine(m) {}
    void EnterState() override { _machine.journal.push_back("Resting.Enter"); }
    void ExitState() override { _machine.journal.push_back("Resting.Exit"); }
    void CheckSwitchStates() override { ++_machine.idleChecks; }
    float TimeElapsed() const { return _timeElapsed; }

private:
    TestMachine& _machine;
};

class Deciding : public game::UnitSearchState {
public:
    Deciding(TestMachine& m, game::UnitBaseStateFactory& f) : UnitSearchState(m, f), _machine(m) {}
    void EnterState() override {
        _machine.journal.push_back("Deciding.Enter");
        // The entry is journaled before the base runs, so whatever the base's entry sets off is
        // recorded after "Deciding.Enter".
        UnitSearchState::EnterState();
    }
    void ExitState() override { _machine.journal.push_back("Deciding.Exit"); }
    void CheckSwitchStates() override {
        if (_machine.onCheck)
            _machine.onCheck();
    }

private:
    TestMachine& _machine;
};

// Entry and exit are inherited and leave no journal line; a walk shows up through
// "Arriving.NextState" alone. Going from idle to a walk therefore journals just "Resting.Exit".
class Arriving : public game::UnitMoveToTargetState {
public:
    Arriving(TestMachine& m, game::UnitBaseStateFactory& f) : UnitMoveToTargetState(m, f), _machine(m) {}
    engine::Vector3 PointPos() const { return _pointPos; }

protected:
    // Journaled before the switch, so an arrival with no hook reads "Arriving.NextState", then
    // "Resting.Enter". A hook that is set takes over the choice completely and must switch state
    // itself if the walk is to end.
    void NextState() override {
        _machine.journal.push_back("Arriving.NextState");
        if (_machine.onArrive) {
            _machine.onArrive();
        } else {
            _machine.Idle();
        }
    }

private:
    TestMachine& _machine;
};

// A state only this kind has, under its own class.
class Working : public game::UnitBaseState {
public:
    Working(TestMachine& m, game::UnitBaseStateFactory& f) : UnitBaseState(m, f), _machine(m) {}
    void EnterState() override {
        _machine.journal.push_back("Working.Enter");
        if (_machine.onWorkEnter)
            _machine.onWorkEnter();
    }
    void UpdateState() override { _machine.journal.push_back("Working.Update"); }
    void ExitState() override { _machine.journal.push_back("Working.Exit"); }
    // Empty, so work goes on until a test or a hook moves the machine elsewhere.
    void CheckSwitchStates() override {}

private:
    TestMachine& _machine;
};

class TestFactory : public game::UnitStateFactory {
public:
    // The base constructor runs first and the calls here then put the test states under the base
    // keys, so GetState<game::UnitIdleState>() yields a Resting. The factory takes ownership of
    // each state, and the states keep references to the machine and to this factory.
    explicit TestFactory(TestMachine& m) : UnitStateFactory(m) {
        AddOrReplace<game::UnitIdleState>(std::make_unique<Resting>(m, *this));
        AddOrReplace<game::UnitSearchState>(std::make_unique<Deciding>(m, *this));
        AddOrReplace<game::UnitMoveToTargetState>(std::make_unique<Arriving>(m, *this));
        AddOrReplace<Working>(std::make_unique<Working>(m, *this));
    }
};

// Defined down here because make_unique needs TestFactory complete, and TestFactory in turn needs
// TestMachine. It is inline because several test files may include this header.
inline std::unique_ptr<game::UnitBaseStateFactory> TestMachine::StateFactory() {
    return std::make_unique<TestFactory>(*this);
}

// A level context with its TicksService and a unit made through it: agent, body, animator with a
// small controller, animation facade and machine, wired as a unit template wires them.
class UnitFixture : public ::testing::Test {
protected:
    // Tests bind what else they need before the first unit.
    UnitFixture() { level.Bind<game::TicksService>(); }

    // Pass another machine type to test a different unit kind with the same wiring. The callback
    // has to run within Instantiate, because the pointer it fills is dereferenced right after.
    template <typename TMachine = TestMachine>
    TMachine& MakeUnit(engine::Vector3 at = {}, float speed = 2, float stoppingDistance = 0) {
        // The first unit starts the level and later ones join it, so a test can make several units
        // in one level.
        if (!level.Started())
            level.Start();
        TMachine* made = nullptr;
        level.Instantiate("Unit", [&](engine::GameObject& o) {
            o.GetTransform().SetPosition(at);
            auto& agent = o.AddComponent<engine::NavAgent>();
            agent.SetSpeed(speed);
            agent.SetStoppingDistance(stoppingDistance);
            auto& body = o.AddComponent<game::Unit>();
            body.SetMeshAgent(&agent);
            auto& animator = o.AddComponent<engine::Animator>();
            animator.SetController(Controller());
            auto& facade = o.AddComponent<game::UnitAnimator>();
            facade.SetAnimator(&animator);
            made = &o.AddComponent<TMachine>();
            made->SetUnit(&body);
            made->SetUnitAnimator(&facade);
            made->SetMeshAgent(&agent);
        });
        return *made;
    }

    // Builds a new controller on each call, so units do not share one. "Move" is the flag the walk
    // tests read; Idle loops, while the other states have a fixed length in seconds.
    static std::shared_ptr<engine::AnimatorController> Controller() {
        engine::AnimatorControllerRecord record;
        EXPECT_TRUE(engine::ReadJson(R"({"name": "Unit",
            "parameters": [{"name": "Move"}, {"name": "Work"}, {"name": "Up"}, {"name": "Rolling"}],
            "layers": [{"name": "Base", "states": [
                {"name": "Idle", "length": 1, "loop": true},
                {"name": "Attack", "length": 0.8}, {"name": "Attack2", "length": 1.2},
                {"name": "ApplyDamage", "length": 0.4}, {"name": "Die", "length": 2},
                {"name": "Gades_destruction3", "length": 1.5}]}]})",
                                     record));
        return engine::AnimatorController::FromRecord(record);
    }

    // With the default step, 60 frames make one second of game time.
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine.Step(seconds);
    }

    // The order matters: the container is built on the engine and the level comes from the
    // container. Destruction runs the other way round.
    engine::Engine engine;
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
};

}  // namespace unittest
