/*
 * Runs small coroutines on a real Engine that is stepped by hand, and checks when they resume,
 * what stops them and how they end. A routine runs up to its first wait inside the start call, and
 * later waits are resumed as Step advances frames. The coroutines report through pointers to test
 * locals or fixture counters, often as a frame number with the stage of that frame, and the tests
 * compare those records with exact values. Forever is the shared long-running subject: its tick
 * count shows whether it is still being resumed, and its live count shows whether its locals have
 * been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using namespace engine;
using asynctest::kFrameSeconds;
using asynctest::Tracked;

namespace {

// Adds nothing to Component; it gives routines an owner, so the stop rules can be tried on the
// owner, its object and a sibling of the same type.
class Owner : public Component {};

class RoutineTest : public ::testing::Test {
public:
    // "frame@stage", where a routine is when it records.
    std::string Now() const { return std::to_string(Frame()) + "@" + stages_.Stage(); }

protected:
    // stages_ takes the engine, so engine_ has to stay declared ahead of it; members are built in
    // declaration order, whatever this list says.
    RoutineTest() : stages_(engine_) {}

    // Every frame gets the same fixed time, which is what lets the tests turn seconds into exact
    // frame numbers: 0.5 s is expected to take 30 frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrameSeconds);
    }
    int64_t Frame() const { return engine_.GetTime().FrameCount(); }

    // Before the engine, so routines still running at its teardown can count on them.
    int live_ = 0;
    // Raised by Forever once per resume, so after n frames of an undisturbed routine it has grown
    // by n.
    int ticks_ = 0;
    Engine engine_;
    asynctest::StageMarker stages_;
    testsupport::LogCapture log_;
    // Bound to the engine's own scheduler, so it must be declared after engine_. Routines started
    // through it directly have no owning component.
    RoutineScheduler& routines_ = engine_.Routines();
};

// ---- waits -------------------------------------------------------------------------------

struct WaitCase {
    const char* name;
    int kind;  // 0 frame, 1 game seconds, 2 real seconds
    double seconds;
    float timeScale;
    // Compared with the absolute frame count. That equals the number of frames waited, because
    // each case starts its routine at frame 0 of a new engine.
    int64_t resumedAt;  // -1: not within 120 frames
};

// Writes to at only after the wait is over, so a value left untouched means the routine is still
// suspended. The pointers are copied into the coroutine, and what they point to must outlive its
// last resume.
Routine WaitOnceThenRecord(int64_t* at, const Engine* e, int kind, double seconds) {
    switch (kind) {
        case 0:
            co_await WaitFrame{};
            break;
        case 1:
            co_await WaitSeconds{seconds};
            break;
        default:
            co_await WaitRealSeconds{seconds};
            break;
    }
    *at = e->GetTime().FrameCount();
}

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnItsOwnClock) {
    const WaitCase& c = GetParam();
    engine_.GetTime().SetTimeScale(c.timeScale);
    // Stays -1 unless the routine resumes, so a wait that never ends compares equal to the -1 in
    // its case.
    int64_t at = -1;
    routines_.Start(WaitOnceThenRecord(&at, &engine_, c.kind, c.seconds));
    // Stops stepping as soon as the routine has reported. The limit of 120 is what ends the
    // GameSecondsFrozen case, whose clock doesn't move.
    for (int i = 0; i < 120 && at < 0; ++i)
        Step();
    EXPECT_EQ(at, c.resumedAt);
}

// Time scale affects game seconds only: 0.5 game seconds at scale 0.5 need a full real second,
// hence 60 frames, while 0.5 real seconds take 30 frames at scale 0 and at scale 2 alike. Zero or
// negative seconds still cost one frame, even when game time is frozen.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"OneFrame", 0, 0, 1, 1},                     //
                                           WaitCase{"ZeroSeconds", 1, 0, 1, 1},                  //
                                           WaitCase{"NegativeSeconds", 1, -2, 1, 1},             //
                                           WaitCase{"ZeroSecondsFrozen", 1, 0, 0, 1},            //
                                           WaitCase{"HalfSecond", 1, 0.5, 1, 30},                //
                                           WaitCase{"HalfSecondAtHalfSpeed", 1, 0.5, 0.5f, 60},  //
                                           WaitCase{"GameSecondsFrozen", 1, 0.1, 0, -1},         //
                                           WaitCase{"RealSecondsFrozen", 2, 0.5, 0, 30},         //
                                           WaitCase{"RealSecondsAtDoubleSpeed", 2, 0.5, 2, 30},  //
                                           WaitCase{"FrameFrozen", 0, 0, 0, 1}),                 //
                         [](const ::testing::TestParamInfo<WaitCase>& p) {
                             // This becomes part of the test name, so each case name must be
                             // unique in its suite and made of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

Routine WaitFramesThenSeconds(int frames, double seconds, const Engine* e, int64_t* at) {
    for (int i = 0; i < frames; ++i)
        co_await WaitFrame{};
    co_await WaitSeconds{seconds};
    *at = e->GetTime().FrameCount();
}

// Ten frame waits end at frame 10, and 0.25 s adds 15 more, giving 25. Had the seconds been
// counted from the start of the routine, they would already have passed at frame 15.
TEST_F(RoutineTest, SecondsCountFromTheWaitNotFromTheStart) {
    int64_t at = -1;
    routines_.Start(WaitFramesThenSeconds(10, 0.25, &engine_, &at));
    Step(40);
    EXPECT_EQ(at, 25);
}

Routine RecordSteps(std::vector<std::string>* out, const RoutineTest* t) {
    out->push_back("start " + t->Now());
    co_await WaitFrame{};
    out->push_back("frame " + t->Now());
    co_await WaitEndOfFrame{};
    out->push_back("end " + t->Now());
    co_await WaitEndOfFrame{};
    out->push_back("end again " + t->Now());
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitThenFramesResumeAtStepSixAndEndOfFrameAtStepEleven) {
    std::vector<std::string> steps;
    routines_.Start(RecordSteps(&steps, this));
    EXPECT_EQ(steps, (std::vector<std::string>{"start 0@between frames"}));
    Step(3);
    // An end-of-frame wait resumes in the same frame; one entered at step 11 waits for the next.
    EXPECT_EQ(steps, (std::vector<std::string>{"start 0@between frames", "frame 1@step6", "end 1@step11",
                                               "end again 2@step11"}));
}

// Starts a routine from its first update, to show a wait entered during a frame.
class StartsInUpdate : public Component {
public:
    // The test fills these fields after AddComponent returns and before the first Step, since the
    // first Update hands them to the routine.
    std::vector<std::string>* out = nullptr;
    const Engine* engine = nullptr;
    bool endOfFrame = false;

protected:
    void Update() override {
        // Update comes round every frame; without this guard each one would start another routine
        // and add another record.
        if (started_)
            return;
        started_ = true;
        StartRoutine(Body(out, engine, endOfFrame));
    }

private:
    // Static, with everything passed as arguments, so the coroutine keeps no pointer to the
    // component.
    static Routine Body(std::vector<std::string>* out, const Engine* e, bool endOfFrame) {
        // Runs before the first wait, so it holds the frame in which the routine was started.
        const int64_t from = e->GetTime().FrameCount();
        if (endOfFrame) {
            co_await WaitEndOfFrame{};
        } else {
            co_await WaitFrame{};
        }
        out->push_back(std::to_string(from) + "->" + std::to_string(e->GetTime().FrameCount()));
    }
    bool started_ = false;
};

// Both components start their routine in the update of frame 1. The end-of-frame wait can still
// finish in that frame because its stage comes later.
TEST_F(RoutineTest, WaitsEnteredDuringAnUpdate) {
    std::vector<std::string> frameWait, endWait;
    auto& a = engine_.CreateObject("a").AddComponent<StartsInUpdate>();
    a.out = &frameWait;
    a.engine = &engine_;
    auto& b = engine_.CreateObject("b").AddComponent<StartsInUpdate>();
    b.out = &endWait;
    b.engine = &engine_;
    b.endOfFrame = true;
    Step(3);
    EXPECT_EQ(frameWait, (std::vector<std::string>{"1->2"}));  // a frame wait never ends in its own frame
    EXPECT_EQ(endWait, (std::vector<std::string>{"1->1"}));
}

// Both predicates raise the test count and then yield the value after the comma. The while form
// negates the flag, so either variant goes on once the flag is true and the same expectations fit
// both.
Routine WaitForFlag(const bool* flag, int* tests, const Engine* e, int64_t* at, bool useWhile) {
    if (useWhile) {
        co_await WaitWhile{[flag, tests] { return ++*tests, !*flag; }};
    } else {
        co_await WaitUntil{[flag, tests] { return ++*tests, *flag; }};
    }
    *at = e->GetTime().FrameCount();
}

// The start call tests once and three frames test three more times, giving 4. With the flag set,
// the next frame makes the fifth test and resumes the routine at start + 4; the second frame of
// that Step adds no test because the wait is over.
TEST_F(RoutineTest, PredicatesAreTestedAtOnceThenEveryFrame) {
    for (bool useWhile : {false, true}) {
        SCOPED_TRACE(useWhile ? "while" : "until");
        bool flag = false;
        int tests = 0;
        int64_t at = -1;
        // The engine is shared by both passes, so the second one begins at frame 5 and expected
        // frames have to be relative.
        const int64_t start = Frame();
        routines_.Start(WaitForFlag(&flag, &tests, &engine_, &at, useWhile));
        EXPECT_EQ(tests, 1);
        Step(3);
        EXPECT_EQ(tests, 4);
        EXPECT_EQ(at, -1);
        flag = true;
        Step(2);
        EXPECT_EQ(at, start + 4);
        EXPECT_EQ(tests, 5);

        // Already true: it goes on without a frame.
        routines_.Start(WaitForFlag(&flag, &tests, &engine_, &at, useWhile));
        EXPECT_EQ(at, Frame());
    }
}

// ---- nested routines -----------------------------------------------------------------------

Routine Inner(std::vector<std::string>* out, const RoutineTest* t, int frames, bool endOfFrame) {
    // With zero frames and no end-of-frame wait nothing suspends, so the routine ends inside the
    // start call of its waiter.
    for (int i = 0; i < frames; ++i)
        co_await WaitFrame{};
    if (endOfFrame)
        co_await WaitEndOfFrame{};
    out->push_back("inner ends " + t->Now());
}

Routine OuterAwaitingInner(std::vector<std::string>* out, const RoutineTest* t, int frames, bool endOfFrame) {
    co_await Inner(out, t, frames, endOfFrame);
    out->push_back("outer goes on " + t->Now());
}

// Each case moves the shared engine on by 4 frames, so they start at frames 0, 4 and 8. The
// expected marks are therefore "0@between frames", "7@step6" and "10@step11", and both routines
// must record the same one: the waiter loses no frame and no stage.
TEST_F(RoutineTest, WaiterResumesInTheStepTheAwaitedRoutineEnds) {
    struct Case {
        int frames;
        bool endOfFrame;
        int64_t endsAfter;  // frames after the start
        const char* stage;
    };
    const Case cases[] = {{0, false, 0, "between frames"}, {3, false, 3, "step6"}, {2, true, 2, "step11"}};
    for (const Case& c : cases) {
        std::vector<std::string> out;
        const std::string at = std::to_string(Frame() + c.endsAfter) + "@" + c.stage;
        routines_.Start(OuterAwaitingInner(&out, this, c.frames, c.endOfFrame));
        Step(4);
        EXPECT_EQ(out, (std::vector<std::string>{"inner ends " + at, "outer goes on " + at}));
    }
}

// Never returns, so it ends only by being stopped or torn down. The tracked local lives in the
// coroutine frame, which makes the live count drop when that frame is destroyed.
Routine Forever(int* live, int* ticks) {
    Tracked tracked(live);
    for (;;) {
        co_await WaitFrame{};
        ++*ticks;
    }
}

Routine AwaitNested(int* live, int* ticks) {
    co_await Forever(live, ticks);
}

// Waits on a routine that was started separately, in contrast to AwaitNested, which creates the
// routine it awaits. resumed is set however the awaited routine came to its end, including by a
// stop.
Routine AwaitHandle(RoutineHandle h, bool* resumed) {
    co_await h;
    *resumed = true;
}

// A nested routine counts as one of its own, hence 2 for the outer and inner pair, and stopping
// the outer removes both. With a handle the link is only a wait: stopping the waiter leaves the
// other routine running.
TEST_F(RoutineTest, ANestedRoutineStopsWithItsWaiterButAnAwaitedOneDoesNot) {
    const RoutineHandle outer = routines_.Start(AwaitNested(&live_, &ticks_));
    Step(2);
    EXPECT_EQ(routines_.Count(), 2u);
    routines_.Stop(outer);
    EXPECT_EQ(routines_.Count(), 0u);
    EXPECT_EQ(live_, 0);

    bool resumed = false;
    const RoutineHandle independent = routines_.Start(Forever(&live_, &ticks_));
    const RoutineHandle waiter = routines_.Start(AwaitHandle(independent, &resumed));
    routines_.Stop(waiter);
    EXPECT_TRUE(routines_.IsRunning(independent));
    routines_.Stop(independent);
    EXPECT_FALSE(resumed);
}

// Stop doesn't run the waiter from within the call. The waiter goes on during the next Step, then
// finishes, which brings the count to 0.
TEST_F(RoutineTest, AWaiterOfAStoppedRoutineResumesAtTheNextRoutineStep) {
    bool resumed = false;
    const RoutineHandle awaited = routines_.Start(Forever(&live_, &ticks_));
    routines_.Start(AwaitHandle(awaited, &resumed));
    Step();
    routines_.Stop(awaited);
    EXPECT_FALSE(resumed);
    Step();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(routines_.Count(), 0u);
}

// ---- stop rules ----------------------------------------------------------------------------

struct StopCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture and get all they may
    // need as arguments. other is a second Owner on the same object as owner.
    void (*act)(GameObject& parent, GameObject& object, Owner& owner, Owner& other, RoutineHandle h);
    bool stops;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// Some cases destroy the component or the object, so none of the references is used after act. The
// handle is a value and can still be queried.
TEST_P(RoutineStopTest, StopsOnlyWhereItShould) {
    GameObject& parent = engine_.CreateObject("parent");
    GameObject& object = engine_.CreateObject("object", &parent);
    Owner& owner = object.AddComponent<Owner>();
    Owner& other = object.AddComponent<Owner>();
    const RoutineHandle h = owner.StartRoutine(Forever(&live_, &ticks_));
    Step(2);
    // Proves the routine was really running; otherwise a case that expects a stop could pass with
    // a routine that never ticked.
    ASSERT_EQ(ticks_, 2);

    GetParam().act(parent, object, owner, other, h);
    Step();  // destroys take effect at the end of this frame
    // Taken after the extra Step, so a last tick in the frame of a pending destroy isn't held
    // against the case.
    const int before = ticks_;
    Step(3);
    if (GetParam().stops) {
        EXPECT_EQ(ticks_, before);
        EXPECT_EQ(live_, 0);
        EXPECT_EQ(routines_.Count(), 0u);
        EXPECT_FALSE(routines_.IsRunning(h));
    } else {
        EXPECT_EQ(ticks_, before + 3);
        EXPECT_EQ(live_, 1);
        EXPECT_TRUE(routines_.IsRunning(h));
    }
}

// Deactivating the object or a parent stops the routine, but disabling the owner doesn't.
// Ownership is per component: a sibling can't stop the routine, even when it passes the right
// handle.
INSTANTIATE_TEST_SUITE_P(
    Rules, RoutineStopTest,
    ::testing::Values(
        StopCase{"ByItsHandle",
                 [](GameObject&, GameObject&, Owner& o, Owner&, RoutineHandle h) { o.StopRoutine(h); }, true},
        StopCase{"AllOfItsOwner",
                 [](GameObject&, GameObject&, Owner& o, Owner&, RoutineHandle) { o.StopAllRoutines(); },
                 true},
        StopCase{"OwnerDestroyed",
                 [](GameObject&, GameObject&, Owner& o, Owner&, RoutineHandle) { o.Destroy(); }, true},
        StopCase{"ObjectDestroyed",
                 [](GameObject&, GameObject& g, Owner&, Owner&, RoutineHandle) { g.Destroy(); }, true},
        StopCase{"ObjectDeactivated",
                 [](GameObject&, GameObject& g, Owner&, Owner&, RoutineHandle) { g.SetActive(false); }, true},
        StopCase{"ParentDeactivated",
                 [](GameObject& p, GameObject&, Owner&, Owner&, RoutineHandle) { p.SetActive(false); }, true},
        StopCase{"DeactivatedAndActivatedAgain",
                 [](GameObject&, GameObject& g, Owner&, Owner&, RoutineHandle) {
                     // No frame passes between the two calls, so the routine must be stopped by
                     // the deactivation itself, and activating again must not bring it back.
                     g.SetActive(false);
                     g.SetActive(true);
                 },
                 true},
        StopCase{"OwnerDisabled",
                 [](GameObject&, GameObject&, Owner& o, Owner&, RoutineHandle) { o.SetEnabled(false); },
                 false},
        StopCase{"SiblingStopsAll",
                 [](GameObject&, GameObject&, Owner&, Owner& s, RoutineHandle) { s.StopAllRoutines(); },
                 false},
        StopCase{"SiblingStopsIt",
                 [](GameObject&, GameObject&, Owner&, Owner& s, RoutineHandle h) { s.StopRoutine(h); },
                 false},
        StopCase{"SiblingDestroyed",
                 [](GameObject&, GameObject&, Owner&, Owner& s, RoutineHandle) { s.Destroy(); }, false}),
    [](const ::testing::TestParamInfo<StopCase>& p) { return std::string(p.param.name); });

// Started on the scheduler and not through a component, so neither the end of the object nor the
// unloading of the active scene touches it. It ticks in both frames, and only the explicit Stop
// holds the count at 2.
TEST_F(RoutineTest, AppRunnerRoutinesOutliveObjectsAndStopOnlyWhenStopped) {
    GameObject& object = engine_.CreateObject("object");
    object.AddComponent<Owner>();
    const RoutineHandle h = routines_.Start(Forever(&live_, &ticks_));
    object.SetActive(false);
    object.Destroy();
    engine_.UnloadNow(engine_.ActiveScene());
    Step(2);
    EXPECT_EQ(ticks_, 2);
    routines_.Stop(h);
    Step();
    EXPECT_EQ(ticks_, 2);
    EXPECT_EQ(live_, 0);
}

Routine MarkStarted(bool* started) {
    *started = true;
    // Keeps the routine alive past the start call, so a test can tell a running handle from one
    // whose routine was refused.
    co_await WaitFrame{};
}

// Covers an object that is inactive itself and one that is only under an inactive parent. The body
// must not run even up to its first wait.
TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    GameObject& parent = engine_.CreateObject("parent");
    GameObject& self = engine_.CreateObject("inactive self", nullptr, false);
    GameObject& child = engine_.CreateObject("under inactive parent", &parent);
    Owner& a = self.AddComponent<Owner>();
    Owner& b = child.AddComponent<Owner>();
    parent.SetActive(false);
    for (Owner* o : {&a, &b}) {
        SCOPED_TRACE(o->GetGameObject().Name());
        // Clears what the previous pass logged, so the count of 1 applies to this object alone.
        log_.Clear();
        bool started = false;
        const RoutineHandle h = o->StartRoutine(MarkStarted(&started));
        EXPECT_FALSE(started);
        EXPECT_FALSE(routines_.IsRunning(h));
        EXPECT_EQ(log_.Count(LogType::Error), 1u);
        EXPECT_TRUE(log_.Contains(o->GetGameObject().Name()));
    }
    EXPECT_EQ(routines_.Count(), 0u);
}

// Only the active state of the object matters for starting, in line with the OwnerDisabled stop
// case.
TEST_F(RoutineTest, ADisabledComponentOnAnActiveObjectCanStartOne) {
    Owner& o = engine_.CreateObject("object").AddComponent<Owner>();
    o.SetEnabled(false);
    bool started = false;
    EXPECT_TRUE(routines_.IsRunning(o.StartRoutine(MarkStarted(&started))));
    EXPECT_TRUE(started);
}

// Starts its routine in Awake, before its start callback.
class StartsInAwake : public Component {
public:
    // Static so that it can be set before the component exists; a field could be filled only once
    // AddComponent has returned, which is too late if Awake runs inside that call.
    static inline std::vector<std::string>* out = nullptr;

protected:
    void Awake() override { StartRoutine(Body()); }
    void Start() override { out->push_back("start callback"); }

private:
    static Routine Body() {
        out->push_back("routine runs");
        co_await WaitFrame{};
        out->push_back("routine resumes");
    }
};

// One Step is enough for the last two entries: the start callback runs earlier in the first frame
// than the stage that resumes frame waits.
TEST_F(RoutineTest, StartsBeforeTheComponentsStart) {
    std::vector<std::string> out;
    StartsInAwake::out = &out;
    engine_.CreateObject("object").AddComponent<StartsInAwake>();
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"routine runs", "start callback", "routine resumes"}));
}

// Stops itself from inside its own body, so its frame can't be destroyed until it next suspends.
// The value 1 in after means the step was finished and the second wait never returned.
Routine DeactivateOwnObject(GameObject* self, int* live, int* after) {
    Tracked tracked(live);
    co_await WaitFrame{};
    self->SetActive(false);
    ++*after;  // the current step runs to its end
    co_await WaitFrame{};
    ++*after;
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepAndStops) {
    GameObject& object = engine_.CreateObject("object");
    Owner& o = object.AddComponent<Owner>();
    int after = 0;
    o.StartRoutine(DeactivateOwnObject(&object, &live_, &after));
    Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(live_, 0);
    EXPECT_EQ(routines_.Count(), 0u);
}

// Checks the frame before its first wait, so with frame 0 it throws inside the start call, and
// with frame 2 it throws while being resumed.
Routine ThrowOnFrame(int frame, const Engine* e) {
    for (;;) {
        if (e->GetTime().FrameCount() == frame)
            throw std::runtime_error("routine failed on purpose");
        co_await WaitFrame{};
    }
}

// The exception at frame 0 doesn't leave Start, which still returns a handle, one that isn't
// running. Forever ticks in all 4 frames, including the one where its neighbour throws.
TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    const RoutineHandle failing = routines_.Start(ThrowOnFrame(2, &engine_));
    const RoutineHandle failsAtStart = routines_.Start(ThrowOnFrame(0, &engine_));
    routines_.Start(Forever(&live_, &ticks_));
    EXPECT_FALSE(routines_.IsRunning(failsAtStart));
    Step(4);
    EXPECT_FALSE(routines_.IsRunning(failing));
    EXPECT_EQ(ticks_, 4);
    EXPECT_EQ(log_.Count(LogType::Exception), 2u);
    EXPECT_TRUE(log_.Contains("routine failed on purpose"));
}

// ---- routines and tasks --------------------------------------------------------------------

Routine AwaitTask(Task<int> task, std::vector<std::string>* out, const RoutineTest* t, int* live) {
    Tracked tracked(live);
    // Only a task that succeeded gets past this line. With a failed or canceled one the routine
    // ends here, and its tracked local is destroyed as usual.
    const int value = co_await task;
    out->push_back(std::to_string(value) + " at " + t->Now());
}

// Setting the result between frames doesn't resume the waiter there and then; it goes on in frame
// 2 at step 12. The second routine awaits a task that is already done, so it records within its
// start call, still at frame 2 but between frames.
TEST_F(RoutineTest, AwaitingATaskResumesAtStepTwelveOrAtOnceWhenDone) {
    std::vector<std::string> out;
    TaskCompletionSource<int> source;
    routines_.Start(AwaitTask(source.GetTask(), &out, this, &live_));
    Step();
    EXPECT_TRUE(out.empty());
    source.TrySetResult(7);
    Step();
    routines_.Start(AwaitTask(source.GetTask(), &out, this, &live_));
    EXPECT_EQ(out, (std::vector<std::string>{"7 at 2@step12", "7 at 2@between frames"}));
    EXPECT_EQ(live_, 0);
}

// Both tasks end before the Step and both routines are gone after it, but only the failure is
// logged, with the error text of the task.
TEST_F(RoutineTest, AFailedTaskEndsTheRoutineWithALogAndACanceledOneQuietly) {
    std::vector<std::string> out;
    TaskCompletionSource<int> failing, canceled;
    routines_.Start(AwaitTask(failing.GetTask(), &out, this, &live_));
    routines_.Start(AwaitTask(canceled.GetTask(), &out, this, &live_));
    failing.TrySetError("backend said no");
    canceled.TrySetCanceled();
    Step();
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(live_, 0);
    EXPECT_EQ(routines_.Count(), 0u);
    EXPECT_EQ(log_.Count(LogType::Exception), 1u);
    EXPECT_TRUE(log_.Contains("backend said no"));
}

// Stop destroys the coroutine's locals at once, as the live count shows before any Step. The task
// completes afterwards and must not reach the routine that was waiting for it.
TEST_F(RoutineTest, AStoppedRoutineIsNotResumedByItsTask) {
    std::vector<std::string> out;
    TaskCompletionSource<int> source;
    const RoutineHandle h = routines_.Start(AwaitTask(source.GetTask(), &out, this, &live_));
    routines_.Stop(h);
    EXPECT_EQ(live_, 0);
    source.TrySetResult(1);
    Step();
    EXPECT_TRUE(out.empty());
}

// The task completes inside Stop, with no frame in between, and a stopped routine counts as
// success, not as cancellation. Asking again for a handle that has already ended gives a task that
// is complete from the start.
TEST_F(RoutineTest, WhenEndedCompletesAsTheRoutineEnds) {
    const RoutineHandle h = routines_.Start(Forever(&live_, &ticks_));
    const Task<void> ended = routines_.WhenEnded(h);
    Step();
    EXPECT_FALSE(ended.IsDone());
    routines_.Stop(h);
    EXPECT_TRUE(ended.IsSucceeded());
    EXPECT_TRUE(routines_.WhenEnded(h).IsSucceeded());
}

}  // namespace

namespace {

// Covers one routine without an owner and one owned by a component. Both count as live without a
// Step, because their bodies begin in the start call. The inner scope destroys the engine before
// the last check, and the counters sit outside it because the routines still write to them during
// teardown.
TEST(RoutineEngineTeardown, FreesEveryRoutine) {
    int live = 0, ticks = 0;
    {
        Engine engine;
        engine.Routines().Start(Forever(&live, &ticks));
        engine.CreateObject("object").AddComponent<Owner>().StartRoutine(Forever(&live, &ticks));
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

}  // namespace
