/*
 * Checks whom the TicksService calls in a frame and in what order, also when components come, go
 * or throw during the walk. The components note their calls in a journal reached through g_calls,
 * which the fixture points at its own vector. Frame() empties that journal, steps the engine once
 * and returns what was noted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TickTestSupport.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/ticks/MonoCache.h"
#include "support/LogCapture.h"

namespace {

using game::TicksService;

// AddComponent makes the components without arguments, so they reach the journal through this
// global. It is null outside TickWalk, and a Unit or Widget must not be ticked then.
std::vector<std::string>* g_calls = nullptr;

// Notes every tick in the shared journal; a hook lets a test act inside its tick.
class Unit : public game::MonoCache, public game::ITick {
public:
    std::string tag;
    std::function<void()> onTick;
    void Tick() override {
        g_calls->push_back(tag);
        if (onTick)
            onTick();
    }
};

class Widget : public game::MonoCache, public game::ILateTick, public game::IFixedTick {
public:
    void LateTick() override { g_calls->push_back("late"); }
    void FixedTick() override { g_calls->push_back("fixed"); }
};

class TickWalk : public ticktest::LevelFixture {
protected:
    TickWalk() { g_calls = &calls; }
    ~TickWalk() override { g_calls = nullptr; }

    // The tag is set after the component is made and enabled. That is early enough, because its
    // first tick can only come later in a walk.
    Unit& MakeUnit(const std::string& tag) {
        Unit& u = Make<Unit>(tag);
        u.tag = tag;
        return u;
    }
    // The ticks of one frame.
    std::vector<std::string> Frame() {
        calls.clear();
        Frames(1);
        return calls;
    }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(TickWalk, EnabledComponentsTickInTheOrderTheyWereEnabled) {
    Unit& a = MakeUnit("a");
    MakeUnit("b");
    MakeUnit("c");
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"}));
    // Disabling takes a out of the list and enabling adds it at the end, so it loses its first
    // place.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), (Calls{"b", "c", "a"}));
}

TEST_F(TickWalk, OneThatDisablesItselfMidWalkMakesTheNextMissThatFrameOnly) {
    Unit& a = MakeUnit("a");
    Unit& b = MakeUnit("b");
    MakeUnit("c");
    MakeUnit("d");
    // When b leaves, c moves up into the place the walk has just passed, so the walk goes on with
    // d. In the next frame c is back.
    b.onTick = [&] { b.SetEnabled(false); };
    EXPECT_EQ(Frame(), (Calls{"a", "b", "d"}));
    EXPECT_EQ(Frame(), (Calls{"a", "c", "d"}));
    (void)a;
}

TEST_F(TickWalk, OneEnabledMidWalkTicksInTheSameWalk) {
    Unit& a = MakeUnit("a");
    Unit& late = MakeUnit("late");
    late.SetEnabled(false);
    a.onTick = [&] {
        if (!late.Enabled())
            late.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Calls{"a", "late"}));
    EXPECT_EQ(Frame(), (Calls{"a", "late"}));
}

TEST_F(TickWalk, OneMadeMidWalkTicksInTheSameWalk) {
    Unit& a = MakeUnit("a");
    a.onTick = [&] {
        a.onTick = nullptr;
        MakeUnit("spawned");
    };
    EXPECT_EQ(Frame(), (Calls{"a", "spawned"}));
}

TEST_F(TickWalk, EachInterfaceHasItsOwnListAndADisabledComponentLeavesThemAll) {
    Widget& w = Make<Widget>("widget");
    Unit& u = MakeUnit("unit");
    EXPECT_EQ(Ticks().TickCount(), 1u);
    EXPECT_EQ(Ticks().LateTickCount(), 1u);
    EXPECT_EQ(Ticks().FixedTickCount(), 1u);
    calls.clear();
    // A frame a little longer than three physics steps.
    engine.Step(0.061);
    // The phases go fixed, tick, late, whatever the order of creation: the widget was made first,
    // yet its late tick follows the unit's tick.
    EXPECT_EQ(calls, (Calls{"fixed", "fixed", "fixed", "unit", "late"}));

    w.SetEnabled(false);
    // Deactivating the object takes its component off the list just as disabling the component
    // does.
    u.GetGameObject().SetActive(false);
    EXPECT_EQ(Ticks().TickCount() + Ticks().LateTickCount() + Ticks().FixedTickCount(), 0u);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TickWalk, ADestroyedComponentIsNotTickedAgain) {
    Unit& a = MakeUnit("a");
    MakeUnit("b");
    a.GetGameObject().Destroy();
    // Destroys are carried out at the end of the frame.
    EXPECT_EQ(Frame(), (Calls{"a", "b"}));
    EXPECT_EQ(Frame(), (Calls{"b"}));
}

TEST_F(TickWalk, OneThatThrowsIsLoggedAndTheWalkGoesOn) {
    testsupport::LogCapture log;
    Unit& a = MakeUnit("a");
    MakeUnit("b");
    a.onTick = [] { throw std::runtime_error("broken unit"); };
    EXPECT_EQ(Frame(), (Calls{"a", "b"}));
    EXPECT_TRUE(log.Contains("broken unit"));
}

TEST_F(TickWalk, ATicksServiceTakesNoTicksWhileItsContextIsSuspended) {
    MakeUnit("a");
    level.SetTicksSuspended(true);
    EXPECT_TRUE(Frame().empty());
}

// The context binds no TicksService, so the warning comes as soon as the component is made. No
// frame is stepped here, as g_calls is null.
TEST(MonoCache, WithoutATicksServiceItWarnsAndTakesNoTicks) {
    testsupport::LogCapture log;
    engine::Engine e;
    engine::Container container{e};
    engine::Context& bare = container.CreateContext("Bare");
    bare.Start();
    bare.Instantiate("lonely", [](engine::GameObject& o) { o.AddComponent<Unit>(); });
    EXPECT_TRUE(log.Contains("no TicksService"));
}

}  // namespace
