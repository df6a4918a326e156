/*
 * Loads scenes on a real engine, container and scene manager and checks the order in which
 * objects, services and contexts come up and go down. Services, Recorder components and the Load
 * helper append strings to one shared journal, which a test compares with an exact list. A load
 * moves on as the engine is stepped, so the tests step frames by hand and clear the journal before
 * the part they measure. The last two tests await a load as a task and drop a scene while a
 * coroutine in it still waits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/Recorder.h"

using engine::Context;
using engine::ContextParent;
using engine::LoadSceneMode;
using testing::ElementsAre;
using testsupport::Recorder;

namespace {

// A scene service that notes its initialise and dispose.
struct Service : engine::IInitializable, engine::IDisposable {
    Service(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
    void Initialize() override { journal.push_back(name + ".Initialize"); }
    void Dispose() override { journal.push_back(name + ".Dispose"); }
    // A reference to the fixture's vector, so entries of different services land in one list in
    // call order. The vector must outlive the service, which still writes to it in Dispose.
    std::vector<std::string>& journal;
    std::string name;
};
// A type of its own, because bindings are looked up by type: ArenaService asks for LevelService
// and must not get the app's service.
struct LevelService : Service {
    using Service::Service;
};
struct ArenaService : Service {
    ArenaService(std::vector<std::string>& j, LevelService& level) : Service(j, "arena-service"), reached(&level) {}
    // Not owned. It points into the parent context, so it is valid only as long as the level's
    // service lives.
    LevelService* reached;
};
struct AppService : Service {
    using Service::Service;
};

class SceneManagerTest : public testing::Test {
protected:
    SceneManagerTest() {
        container.App().Bind<AppService>().FromFactory(
            [this](const engine::Resolver&) { return std::make_unique<AppService>(journal, "app-service"); });
        container.App().Start();
        // Drops what the start of the app context wrote, so a test's list begins with its own
        // first load.
        journal.clear();
        Level("Level_1");
        Level("Level_2");
        engine::SceneDefinition meta;
        // The arena's context hangs under that of the active scene, so a level has to be active by
        // the time ArenaService is made. With Level_1 active, the Resolve<LevelService> below
        // climbs to "Level_1-service".
        meta.parent = ContextParent::OfActiveScene();
        meta.install = [this](Context& c) {
            c.Bind<ArenaService>().FromFactory([this](const engine::Resolver& r) {
                return std::make_unique<ArenaService>(journal, r.Resolve<LevelService>());
            });
        };
        meta.build = [this](Context& c) {
            c.Instantiate("arena", [this](engine::GameObject& o) { o.AddComponent<Recorder>(journal, "arena"); });
        };
        scenes.Register("Meta", meta);
    }

    void Level(const std::string& name) {
        engine::SceneDefinition def;
        // The name is captured by value: install and build run during a later load, when the
        // reference parameter may be gone.
        def.install = [this, name](Context& c) {
            c.Bind<LevelService>().FromFactory([this, name](const engine::Resolver&) {
                return std::make_unique<LevelService>(journal, name + "-service");
            });
        };
        def.build = [this, name](Context& c) {
            c.Instantiate(name, [this, name](engine::GameObject& root) {
                // The root gets its Recorder before the child exists, in line with the expected
                // lists, where "Level_1.Awake" comes before "Level_1/child.Awake".
                root.AddComponent<Recorder>(journal, name);
                engine::GameObject& child = root.GetEngine().CreateObject("child", &root);
                child.AddComponent<Recorder>(journal, name + "/child");
            });
        };
        scenes.Register(name, def);
    }

    // Steps frames until the load is done; notes the completion in the journal.
    void Load(const std::string& name, LoadSceneMode mode) {
        auto op = scenes.LoadAsync(name, mode);
        // Subscribed before the first step, so that " loaded" enters the journal at the very point
        // of completion and its place among the other entries can be checked.
        auto sub = op->Completed().Subscribe([this, name] { journal.push_back(name + " loaded"); });
        // The limit of 30 frames turns a load that never ends into a failed assertion instead of a
        // hang.
        for (int i = 0; i < 30 && !op->IsDone(); ++i) engine.Step(1.0 / 60);
        ASSERT_TRUE(op->IsDone());
    }

    // The journal without the per-frame calls.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& j : journal) {
            // Drops "Level_1.Update" but keeps "Level_1.Start", so the expected lists do not
            // depend on how many frames a load takes.
            if (!j.ends_with(".Update") && !j.ends_with(".LateUpdate")) out.push_back(j);
        }
        return out;
    }

    // Declared first and so destroyed last: whatever the manager, the container or the engine
    // tears down in its destructor can still write here. The members below also depend on their
    // order, as each takes references to earlier ones.
    std::vector<std::string> journal;
    engine::Engine engine;
    engine::Container container{engine};
    engine::SceneManager scenes{engine, container};
};

}  // namespace

TEST_F(SceneManagerTest, NewSceneAwakesBeforeItsContextInitialisesBeforeItsStartsThenCompletes) {
    Load("Level_1", LoadSceneMode::Single);
    // Services are initialised between the Awakes and the Starts. A Start can therefore use a
    // ready service, while an Awake runs too early for that.
    EXPECT_THAT(Events(), ElementsAre("Level_1.Awake", "Level_1.OnEnable", "Level_1/child.Awake",
                                     "Level_1/child.OnEnable", "Level_1-service.Initialize", "Level_1.Start",
                                     "Level_1/child.Start", "Level_1 loaded"));
    EXPECT_EQ(engine.ActiveScene().Name(), "Level_1");
}

TEST_F(SceneManagerTest, SingleLoadOverALevelWithAnAdditiveArena) {
    Load("Level_1", LoadSceneMode::Single);
    Load("Meta", LoadSceneMode::Additive);
    ASSERT_NE(scenes.FindLoaded("Meta"), nullptr);
    EXPECT_EQ(engine.ActiveScene().Name(), "Level_1");  // additive scenes never become active
    auto* arena = scenes.ContextOf(*scenes.FindLoaded("Meta"))->TryResolve<ArenaService>();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->reached->name, "Level_1-service");  // the arena's context reaches the level's

    // From here on the journal holds just the teardown of both old scenes and the arrival of
    // Level_2.
    journal.clear();
    Load("Level_2", LoadSceneMode::Single);
    // Objects of every scene go first (children first), then the contexts, the child context first.
    EXPECT_THAT(Events(),
                ElementsAre("Level_1/child.OnDisable", "Level_1/child.OnDestroy", "Level_1.OnDisable",
                            "Level_1.OnDestroy", "arena.OnDisable", "arena.OnDestroy", "arena-service.Dispose",
                            "Level_1-service.Dispose", "Level_2.Awake", "Level_2.OnEnable", "Level_2/child.Awake",
                            "Level_2/child.OnEnable", "Level_2-service.Initialize", "Level_2.Start",
                            "Level_2/child.Start", "Level_2 loaded"));
    // A Single load removes additive scenes too, not just the level that was active.
    EXPECT_EQ(scenes.FindLoaded("Meta"), nullptr);
    EXPECT_EQ(scenes.FindLoaded("Level_1"), nullptr);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveASingleLoad) {
    Load("Level_1", LoadSceneMode::Single);
    engine::GameObject& runner = engine.CreateObject("runner");
    runner.AddComponent<Recorder>(journal, "runner");
    engine.KeepAcrossLoads(runner);
    // The handle can be asked whether the object is alive even after its destruction, which the
    // plain reference could not.
    engine::Handle<engine::GameObject> h(runner);
    Load("Level_2", LoadSceneMode::Single);
    EXPECT_TRUE(h.Alive());
}

TEST_F(SceneManagerTest, ProgressRisesEachFrameAndSeveralLoadsRunAtOnce) {
    // The load is expected to take two steps: part way after the first, done after the second.
    auto a = scenes.LoadAsync("Level_1", LoadSceneMode::Single);
    engine.Step(1.0 / 60);
    EXPECT_GT(a->Progress(), 0.0f);
    EXPECT_LT(a->Progress(), 1.0f);
    EXPECT_FALSE(a->IsDone());
    // Requested one step after the first load and so one step behind it: still open when Level_1
    // is done, finished by the third step. Meta needs the active scene as its parent, so this
    // order matters.
    auto b = scenes.LoadAsync("Meta", LoadSceneMode::Additive);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(a->IsDone());
    EXPECT_EQ(a->Progress(), 1.0f);
    EXPECT_FALSE(b->IsDone());
    engine.Step(1.0 / 60);
    EXPECT_TRUE(b->IsDone());
    EXPECT_NE(scenes.FindLoaded("Meta"), nullptr);
}

TEST_F(SceneManagerTest, AnUnknownSceneFailsWithALogLine) {
    testsupport::LogCapture log;
    auto op = scenes.LoadAsync("Nowhere", LoadSceneMode::Single);
    bool completed = false;
    auto sub = op->Completed().Subscribe([&] { completed = true; });
    engine.Step(1.0 / 60);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    // A failed load still completes and notifies its subscribers, so nobody is left waiting.
    // Callers have to ask Failed() to tell it from a good one.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneManagerTest, BackgroundReturnAndQuitOrder) {
    Load("Level_1", LoadSceneMode::Single);
    engine::GameObject& kept = engine.CreateObject("kept");
    kept.AddComponent<Recorder>(journal, "kept");
    engine.KeepAcrossLoads(kept);
    // Takes the new object through its first frame, so that its start-up entries are cleared below
    // with the rest.
    engine.Step(1.0 / 60);
    journal.clear();

    engine.EnterBackground();
    engine.ReturnFromBackground();
    // Going away takes focus first and then pauses; coming back undoes this in reverse. Each call
    // reaches all the objects before the next kind begins, the kept object last.
    EXPECT_THAT(Events(), ElementsAre("Level_1.Focus(false)", "Level_1/child.Focus(false)", "kept.Focus(false)",
                                     "Level_1.Pause(true)", "Level_1/child.Pause(true)", "kept.Pause(true)",
                                     "Level_1.Pause(false)", "Level_1/child.Pause(false)", "kept.Pause(false)",
                                     "Level_1.Focus(true)", "Level_1/child.Focus(true)", "kept.Focus(true)"));
    journal.clear();
    scenes.Quit();
    // Quit reaches all recorders while everything still stands. Then the scene's objects go, its
    // context, the kept object and finally the app context, so "kept.OnDestroy" comes after the
    // level's service is disposed but before the app's.
    EXPECT_THAT(Events(), ElementsAre("Level_1.Quit", "Level_1/child.Quit", "kept.Quit", "Level_1/child.OnDisable",
                                     "Level_1/child.OnDestroy", "Level_1.OnDisable", "Level_1.OnDestroy",
                                     "Level_1-service.Dispose", "kept.OnDisable", "kept.OnDestroy",
                                     "app-service.Dispose"));
}

namespace {

// Counts the frames that were freed.
struct FrameGuard {
    int& freed;
    // As a local of a coroutine, the guard is destroyed when the body ends or when the suspended
    // frame is freed, so the count also shows frames that never resumed.
    ~FrameGuard() { ++freed; }
};

// At initialise, waits for an answer that never comes.
struct Waiter : engine::IInitializable {
    Waiter(int& freed, engine::TaskCompletionSource<int>& never) : freed_(freed), never_(never) {}
    // The coroutine runs at once up to its co_await, so the guard already exists when Initialize
    // returns.
    void Initialize() override { pending = Wait(); }
    engine::Task<void> Wait() {
        FrameGuard guard{freed_};
        co_await never_.GetTask();
        ++resumed;
    }
    // This and the next member refer to locals of the test, so the Waiter's scene has to be gone
    // before the test body ends.
    int& freed_;
    engine::TaskCompletionSource<int>& never_;
    engine::Task<void> pending;
    int resumed = 0;
};

}  // namespace

TEST_F(SceneManagerTest, TheLoadTaskCompletesAfterTheStarts) {
    auto op = scenes.LoadAsync("Level_1", LoadSceneMode::Single);
    bool startedBeforeCompletion = false;
    // The coroutine reaches its captures through the lambda object. That object is a named local,
    // so it is still there when the coroutine resumes during the steps below.
    auto awaitLoad = [&]() -> engine::Task<void> {
        co_await op->AsTask();
        // Evaluated at the moment the task resumes. Checked after the loop instead, it would say
        // nothing about order, since the Starts would have run by then anyway.
        startedBeforeCompletion = scenes.FindLoaded("Level_1") &&
                                  engine.FindObjectOfType<Recorder>()->Started();
    };
    engine::Task<void> t = awaitLoad();
    for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(t.IsSucceeded());
    EXPECT_TRUE(startedBeforeCompletion);
}

TEST_F(SceneManagerTest, AWaiterOfANeverCompletingTaskIsFreedWithItsScene) {
    int freed = 0;
    engine::TaskCompletionSource<int> never;
    engine::SceneDefinition def;
    def.install = [&](Context& c) {
        c.Bind<Waiter>().FromFactory([&](const engine::Resolver&) { return std::make_unique<Waiter>(freed, never); });
    };
    scenes.Register("Waiting", def);
    Load("Waiting", LoadSceneMode::Single);
    // The frame is parked at its co_await and its scene is still loaded, so nothing may be freed
    // yet.
    EXPECT_EQ(freed, 0);
    Load("Level_1", LoadSceneMode::Single);
    EXPECT_EQ(freed, 1);
    never.TrySetResult(1);  // too late: nothing resumes
    // Gives a continuation that had wrongly survived the chance to run.
    engine.Step(1.0 / 60);
}
