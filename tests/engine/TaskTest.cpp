/*
 * Checks coroutine tasks on an engine stepped by hand: when a waiting coroutine goes on, what it
 * receives and when its frame is freed. Typically a test starts a coroutine, completes or cancels
 * its source between steps, steps, and compares strings such as "a got 5 at 1@step12", made of the
 * frame count and the stage. Completing a source does not run its waiters; the next step does.
 * Later sections cover delays, cancellation, combinators and scopes, which free the coroutines
 * started in them when they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/Cancellation.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/TaskScope.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using namespace engine;
using asynctest::kFrameSeconds;
using asynctest::Tracked;

namespace {

class TaskTest : public ::testing::Test {
public:
    // Joins frame and stage, so frame 1 at stage "step12" reads "1@step12". Public because Report,
    // a free function, calls it.
    std::string Now() const { return std::to_string(engine_.GetTime().FrameCount()) + "@" + stages_.Stage(); }

protected:
    TaskTest() : stages_(engine_) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrameSeconds);
    }
    int64_t Frame() const { return engine_.GetTime().FrameCount(); }

    // Must stay ahead of the stage marker, which is built from it and has to be destroyed before
    // it.
    Engine engine_;
    asynctest::StageMarker stages_;
    testsupport::LogCapture log_;
};

// Awaits a task and writes what came of it.
Task<void> Report(Task<int> task, std::string name, std::vector<std::string>* out, const TaskTest* t) {
    // The task and the name are held by value because the coroutine outlives the call. The two
    // pointers are not owned and must stay valid until it ends.
    try {
        const int value = co_await task;
        out->push_back(name + " got " + std::to_string(value) + " at " + t->Now());
    } catch (const OperationCanceled&) {
        // This handler stands before the general one, so a cancel is never written down as a
        // failure.
        out->push_back(name + " canceled at " + t->Now());
    } catch (const std::exception& e) {
        out->push_back(name + " failed: " + e.what());
    }
}

Task<int> AddLater(Task<int> a, int b, bool* started) {
    *started = true;
    // The flag is set before this first wait, so the caller can see that the body ran during the
    // call itself.
    const int value = co_await a;
    co_return value + b;
}

TEST_F(TaskTest, AnAsyncCallRunsAtOnceUpToItsFirstWait) {
    TaskCompletionSource<int> source;
    bool started = false;
    const Task<int> sum = AddLater(source.GetTask(), 2, &started);
    EXPECT_TRUE(started);
    EXPECT_FALSE(sum.IsDone());
    source.TrySetResult(40);
    // The result alone does not finish the sum. The step resumes the coroutine, which returns 40 +
    // 2.
    Step();
    ASSERT_TRUE(sum.IsSucceeded());
    EXPECT_EQ(sum.Result(), 42);
}

TEST_F(TaskTest, AwaitingADoneTaskGoesOnAtOnce) {
    bool started = false;
    // The input is done before it is awaited, so there is no wait and no step is needed: 1 + 2 is
    // ready on return.
    const Task<int> sum = AddLater(FromResult(1), 2, &started);
    ASSERT_TRUE(sum.IsSucceeded());
    EXPECT_EQ(sum.Result(), 3);
}

TEST_F(TaskTest, OnlyTheFirstCompletionCounts) {
    enum Kind { kResult, kError, kCancel };
    // Returns true just for the call that completed the source; a later one of any kind must get
    // false.
    const auto complete = [](const TaskCompletionSource<int>& s, Kind k, int value) {
        switch (k) {
            case kResult:
                return s.TrySetResult(value);
            case kError:
                return s.TrySetError("error " + std::to_string(value));
            case kCancel:
                return s.TrySetCanceled();
        }
        return false;
    };
    // Indexed by Kind, so the entries have to keep the order of the enumerators.
    const TaskStatus statusOf[] = {TaskStatus::Succeeded, TaskStatus::Faulted, TaskStatus::Canceled};
    for (Kind first : {kResult, kError, kCancel}) {
        for (Kind second : {kResult, kError, kCancel}) {
            SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
            TaskCompletionSource<int> source;
            EXPECT_TRUE(complete(source, first, 1));
            // The second try carries the value 2, so reading 1 below shows that the loser changed
            // nothing.
            EXPECT_FALSE(complete(source, second, 2));
            const Task<int> task = source.GetTask();
            EXPECT_EQ(task.Status(), statusOf[first]);
            if (first == kResult) {
                EXPECT_EQ(task.Result(), 1);
            } else if (first == kError) {
                EXPECT_THROW(task.Result(), TaskError);
            } else {
                EXPECT_THROW(task.Result(), OperationCanceled);
            }
        }
    }
}

TEST_F(TaskTest, ContinuationsRunAtStepTwelveInTheOrderTheyWereAdded) {
    std::vector<std::string> out;
    TaskCompletionSource<int> source;
    // The tasks that Report returns are dropped here, yet its coroutines go on waiting for the
    // source.
    Report(source.GetTask(), "a", &out, this);
    Report(source.GetTask(), "b", &out, this);
    Report(source.GetTask(), "c", &out, this);
    source.TrySetResult(5);
    EXPECT_TRUE(out.empty());  // completing does not run them
    Step();
    EXPECT_EQ(
        out, (std::vector<std::string>{"a got 5 at 1@step12", "b got 5 at 1@step12", "c got 5 at 1@step12"}));
}

// Each level adds 1 to what the level below returns, so Chain(5, leaf) with a leaf of 10 gives 15.
// The call goes down to the leaf at once and leaves six frames waiting.
Task<int> Chain(int depth, Task<int> leaf) {
    if (depth == 0)
        co_return co_await leaf;
    co_return 1 + co_await Chain(depth - 1, leaf);
}

TEST_F(TaskTest, AChainOfAwaitsUnwindsInOneFrame) {
    TaskCompletionSource<int> leaf;
    const Task<int> top = Chain(5, leaf.GetTask());
    Step();
    leaf.TrySetResult(10);
    // One step has to carry the result up through all six frames. A frame of delay per level would
    // leave the top pending here.
    Step();
    ASSERT_TRUE(top.IsSucceeded());
    EXPECT_EQ(top.Result(), 15);
}

Task<int> Fail(const char* what) {
    // The wait puts the throw into a later step, after the caller has awaited the task or dropped
    // it. The text is kept as a bare pointer, so it must outlive that wait; the callers pass
    // literals.
    co_await NextFrame();
    throw std::runtime_error(what);
}

TEST_F(TaskTest, AFailureReachesItsAwaiter) {
    std::vector<std::string> out;
    TaskCompletionSource<int> source;
    Report(source.GetTask(), "by hand", &out, this);
    Report(Fail("thrown inside"), "by throw", &out, this);
    source.TrySetError("set by hand");
    Step();
    EXPECT_EQ(out,
              (std::vector<std::string>{"by hand failed: set by hand", "by throw failed: thrown inside"}));
    // Report awaited both failures, so neither counts as unnoticed.
    EXPECT_EQ(log_.Count(LogType::Exception), 0u);
}

TEST_F(TaskTest, AFailureNobodyLooksAtIsLogged) {
    Fail("nobody awaited this");
    const Task<int> kept = Fail("this one was looked at");
    Step();
    EXPECT_TRUE(kept.IsFaulted());
    EXPECT_TRUE(kept.Error());
    // The single entry belongs to the dropped task. The other one is still held and its error has
    // been read.
    EXPECT_EQ(log_.Count(LogType::Exception), 1u);
    EXPECT_TRUE(log_.Contains("nobody awaited this"));
}

// ---- delays and frames ---------------------------------------------------------------------

struct DelayCase {
    const char* name;
    double seconds;  // below 0: NextFrame
    float timeScale;
    // Frame count in which the awaiter resumes. Half a second ends in frame 30, whatever the time
    // scale.
    int64_t doneAt;
};
// GoogleTest picks this overload up by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskDelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TaskDelayTest, CompletesOnRealTimeAtStepTwelve) {
    const DelayCase& c = GetParam();
    // Scaling changes game time alone. A delay that followed it would never end at scale 0 and
    // would end early at scale 2.
    engine_.GetTime().SetTimeScale(c.timeScale);
    std::vector<std::string> out;
    const Task<void> delay = c.seconds < 0 ? NextFrame() : Delay(c.seconds);
    // Captures nothing and takes all it needs as parameters, which live in the coroutine frame, so
    // it does not depend on the lambda object after a wait.
    auto report = [](Task<void> d, std::vector<std::string>* o, const TaskTest* t) -> Task<void> {
        co_await d;
        o->push_back(t->Now());
    };
    report(delay, &out, this);
    // Stops at the first report; 120 frames are four times the longest case.
    for (int i = 0; i < 120 && out.empty(); ++i)
        Step();
    EXPECT_EQ(out, (std::vector<std::string>{std::to_string(c.doneAt) + "@step12"}));
}

INSTANTIATE_TEST_SUITE_P(Delays, TaskDelayTest,
                         ::testing::Values(DelayCase{"NextFrame", -1, 1, 1},                //
                                           DelayCase{"Zero", 0, 1, 1},                      //
                                           DelayCase{"HalfSecond", 0.5, 1, 30},             //
                                           DelayCase{"HalfSecondWhileFrozen", 0.5, 0, 30},  //
                                           DelayCase{"HalfSecondAtDoubleSpeed", 0.5, 2, 30}),
                         [](const ::testing::TestParamInfo<DelayCase>& p) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

TEST_F(TaskTest, AOneFrameWaitMadeDuringAFrameEndsInTheNextOne) {
    std::vector<Task<void>> waits;
    // Started between steps, such waits end in the very next step, frame 1 in the cases above.
    // Started inside frame 1, they must last into frame 2, or a one-frame wait could end in the
    // frame that made it.
    const Subscription inUpdates = engine_.OnPhase(FramePhase::Tick, [&] {
        // Fills the list in the first frame alone; otherwise the second step would replace the
        // tasks under test with fresh ones.
        if (waits.empty())
            waits = {NextFrame(), Delay(0)};
    });
    Step();
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_FALSE(waits[0].IsDone());
    EXPECT_FALSE(waits[1].IsDone());
    Step();
    EXPECT_TRUE(waits[0].IsSucceeded());
    EXPECT_TRUE(waits[1].IsSucceeded());
}

// ---- cancellation --------------------------------------------------------------------------

TEST_F(TaskTest, CancelingATokenCancelsItsDelay) {
    CancellationTokenSource cts;
    const Task<void> delay = Delay(10, cts.Token());
    Step();
    cts.Cancel();
    // The task is canceled inside Cancel(), without a step. The scheduler's entry for the delay
    // stays until the next step clears it, hence the count of 1 and then 0.
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(engine_.Tasks().PendingDelays(), 1u);
    Step();
    EXPECT_EQ(engine_.Tasks().PendingDelays(), 0u);
    // Already canceled: canceled at once.
    EXPECT_TRUE(Delay(1, cts.Token()).IsCanceled());
    EXPECT_TRUE(NextFrame(cts.Token()).IsCanceled());
}

TEST_F(TaskTest, TokenCallbacksRunOnceAndNotAfterTheirRegistrationIsDropped) {
    CancellationTokenSource cts;
    const CancellationToken token = cts.Token();
    std::vector<std::string> calls;
    CancellationRegistration kept = token.Register([&] { calls.push_back("kept"); });
    {
        // Its registration ends with this block, before the cancel, so the callback must not run.
        CancellationRegistration dropped = token.Register([&] { calls.push_back("dropped"); });
    }
    EXPECT_FALSE(token.IsCancellationRequested());
    cts.Cancel();
    cts.Cancel();
    // Registered after the cancel, so the callback runs at once instead of waiting for a signal
    // that has already passed.
    CancellationRegistration late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "late"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceled);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST_F(TaskTest, WithCancellationStopsWaitingButLeavesTheTask) {
    std::vector<std::string> out;
    CancellationTokenSource cts;
    TaskCompletionSource<int> source;
    Report(WithCancellation(source.GetTask(), cts.Token()), "waiter", &out, this);
    const Task<int> passed = WithCancellation(source.GetTask(), cts.Token());
    Step();
    cts.Cancel();
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"waiter canceled at 2@step12"}));
    // The cancel ended the two wrappers, not the task under them, which can still be completed for
    // others.
    EXPECT_FALSE(source.IsDone());
    source.TrySetResult(3);
    // A result that comes after the cancel does not revive the wrapper.
    EXPECT_TRUE(passed.IsCanceled());

    // An untouched token passes the task through.
    CancellationTokenSource unused;
    TaskCompletionSource<int> other;
    const Task<int> through = WithCancellation(other.GetTask(), unused.Token());
    other.TrySetResult(8);
    Step();
    EXPECT_EQ(through.Result(), 8);
}

// ---- when-any and when-all -----------------------------------------------------------------

TEST_F(TaskTest, WhenAnyOfARequestAndATimeout) {
    struct Case {
        const char* name;
        int answerAfterFrames;  // set between frames; -1: never
        size_t winner;
        int64_t doneAfter;
    };
    // "slow" has no answer, so the delay (index 1) wins after 30 frames. "fast" is answered after
    // the 5th step and the 6th delivers it, so index 0 wins after 6. The second case starts at a
    // later frame, which is why frames are counted from start.
    for (const Case& c : {Case{"slow", -1, 1, 30}, Case{"fast", 5, 0, 6}}) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> request;
        const int64_t start = Frame();
        const Task<size_t> first = WhenAny(request.GetTask(), Delay(0.5));
        while (!first.IsDone() && Frame() < start + 60) {
            Step();
            // Frame() is past start by now, so an answerAfterFrames of -1 never matches.
            if (Frame() == start + c.answerAfterFrames)
                request.TrySetResult(1);
        }
        ASSERT_TRUE(first.IsSucceeded());
        EXPECT_EQ(first.Result(), c.winner);
        EXPECT_EQ(Frame() - start, c.doneAfter);
    }
}

TEST_F(TaskTest, WhenAnyWithADoneInputIsDoneAtOnce) {
    TaskCompletionSource<int> pending;
    const Task<size_t> first = WhenAny(pending.GetTask(), FromResult(1), FromCanceled<int>());
    ASSERT_TRUE(first.IsDone());
    // Inputs 1 and 2 are both done, a cancel counting as done too; the earlier index wins.
    EXPECT_EQ(first.Result(), 1u);
    // With no inputs there can be no winner, so the task fails rather than staying open for good.
    EXPECT_TRUE(WhenAny(std::vector<Task<int>>{}).IsFaulted());
}

TEST_F(TaskTest, WhenAllGivesTheValuesInInputOrder) {
    TaskCompletionSource<int> a, b, c;
    const Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
    // Completed from last to first, so values gathered in order of completion would come out as 3,
    // 2, 1.
    c.TrySetResult(3);
    b.TrySetResult(2);
    Step();
    EXPECT_FALSE(all.IsDone());
    a.TrySetResult(1);
    Step();
    ASSERT_TRUE(all.IsSucceeded());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
    // With nothing to wait for, the empty list succeeds at once, unlike WhenAny.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsSucceeded());
}

TEST_F(TaskTest, WhenAllEndsWithTheFirstFailureInInputOrderElseCanceled) {
    TaskCompletionSource<int> a, b, c;
    const Task<void> all = WhenAll(a.GetTask(), b.GetTask(), c.GetTask());
    c.TrySetCanceled();
    b.TrySetError("second");
    // Set last but first among the inputs, so "first" must win over the earlier error and over the
    // cancel.
    a.TrySetError("first");
    Step();
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        // Reached only if Result() did not throw.
        FAIL();
    } catch (const TaskError& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    // No input failed and one was canceled, so the whole counts as canceled.
    EXPECT_TRUE(WhenAll(CompletedTask(), FromCanceled()).IsCanceled());
    EXPECT_EQ(log_.Count(LogType::Exception), 0u);  // the inputs' failures were looked at
}

// ---- scopes --------------------------------------------------------------------------------

Task<void> WaitForever(Task<int> never, int* live, bool* resumed) {
    // A local of the frame, so the live count tells whether the frame still exists, even while it
    // is suspended.
    Tracked tracked(live);
    co_await never;
    *resumed = true;
}

TEST_F(TaskTest, EndingAScopeFreesItsWaitersAndTheyNeverResume) {
    TaskCompletionSource<int> never;
    int live = 0;
    bool resumed = false;
    TaskScope scope;
    // The coroutine has to be called inside the lambda: frames begun while Start runs it belong to
    // the scope. The Report below is called outside and is not touched by End().
    const Task<void> waiter = scope.Start([&] { return WaitForever(never.GetTask(), &live, &resumed); });
    std::vector<std::string> out;
    Report(Chain(0, never.GetTask()), "outside", &out, this);  // in the app scope
    Step();
    EXPECT_EQ(live, 1);
    EXPECT_EQ(scope.FrameCount(), 1u);

    scope.End();
    // Freed within End() itself, before any further step.
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scope.FrameCount(), 0u);
    EXPECT_TRUE(waiter.IsCanceled());
    never.TrySetResult(1);
    Step();
    EXPECT_FALSE(resumed);
    // The same source still serves the waiter outside the scope, so ending the scope did not
    // disturb the task it waited for.
    EXPECT_EQ(out, (std::vector<std::string>{"outside got 1 at 2@step12"}));
}

TEST_F(TaskTest, AWaiterOutsideTheScopeSeesTheEndedTaskAsCanceled) {
    TaskCompletionSource<int> never;
    TaskScope scope;
    const Task<int> inner = scope.Start([&] { return Chain(2, never.GetTask()); });
    std::vector<std::string> out;
    Report(inner, "outside", &out, this);
    // Cancels the chain's task at once. Report lies outside the scope, so it survives and hears of
    // the cancel in the next step.
    scope.End();
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"outside canceled at 1@step12"}));
}

Task<void> StartsMoreLater(Task<int> never, int* live, bool* resumed) {
    co_await NextFrame();
    WaitForever(never, live, resumed);  // started after a resume: joins the same scope
    co_await never;
}

TEST_F(TaskTest, FramesStartedByAScopedFrameJoinItsScope) {
    TaskCompletionSource<int> never;
    int live = 0;
    bool resumed = false;
    TaskScope scope;
    scope.Start([&] { return StartsMoreLater(never.GetTask(), &live, &resumed); });
    Step();
    // The two frames are StartsMoreLater and the WaitForever it began after its own resume, when
    // Start had long returned.
    EXPECT_EQ(scope.FrameCount(), 2u);
    EXPECT_EQ(live, 1);
    scope.End();
    EXPECT_EQ(live, 0);
}

Task<void> EndsItsOwnScope(TaskScope* scope, int* live, bool* after) {
    Tracked tracked(live);
    co_await NextFrame();
    scope->End();  // this frame runs; it unwinds at its next wait
    co_await NextFrame();
    *after = true;
}

TEST_F(TaskTest, AFrameRunningWhenItsScopeEndsUnwindsAtItsNextWait) {
    int live = 0;
    bool after = false;
    TaskScope scope;
    const Task<void> task = scope.Start([&] { return EndsItsOwnScope(&scope, &live, &after); });
    // The first step resumes the coroutine, which ends its scope. The other two would let it get
    // past its second wait if it had not unwound there.
    Step(3);
    EXPECT_FALSE(after);
    // Unwinding ran the destructor of the local, so the count is back at zero.
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(task.IsCanceled());
}

TEST(TaskEngineTeardown, FreesWaitersOfTheAppScope) {
    testsupport::LogCapture log;
    TaskCompletionSource<int> never;
    int live = 0;
    bool resumed = false;
    {
        // The inner block destroys the engine while the source and the counters live on, so the
        // effect on the waiter can be read afterwards.
        Engine engine;
        WaitForever(never.GetTask(), &live, &resumed);
        engine.Step(kFrameSeconds);
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
    never.TrySetResult(1);  // no engine: nothing runs
    EXPECT_FALSE(resumed);
}

}  // namespace
