/*
 * Checks how the loader moves from one scene to the next: waiting at a gate, loading a level,
 * adding the arena, and telling the loading screen when to show or hide. The tests step the engine
 * frame by frame, change the gate's flags between runs and look at what is loaded. The fixture
 * turns three loader events into lines of one journal, so a test can compare their order across
 * events. Two tests ask for a scene that does not exist, where the old level has to carry on
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "infrastructure/StartupTestSupport.h"
#include "infrastructure/scenes/Loading.h"
#include "support/LogCapture.h"

using engine::LoadSceneMode;
using game::AdditiveActionId;
using testing::ElementsAre;

namespace {

// The ties are exact, because 0.125 and 0.375 have exact binary values: 12.5 goes down to the even
// 12 and 37.5 up to the even 38. Rounding halves up would print 13% for the first. 0.9f lies
// slightly below 0.9, so cutting off the decimals could print 89%.
TEST(LoadingText, RoundsToWholePercentWithHalvesToEven) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "LOADING...0%"},    {0.9f, "LOADING...90%"}, {0.125f, "LOADING...12%"},
        {0.375f, "LOADING...38%"}, {0.5f, "LOADING...50%"}, {1.0f, "LOADING...100%"},
    };
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(game::Loading::ProgressText(progress), text) << progress;
}

class SceneLoaderTest : public startuptest::StartupHarness {
protected:
    SceneLoaderTest() {
        AddLevel("Story_Location_1");
        AddLevel("Story_Location_2");
        subs.Add(Loader().OnLoaded().Subscribe([this](bool show, LoadSceneMode mode) {
            journal.push_back(fmt::format("loaded({},{})", show ? "show" : "hide",
                                          mode == LoadSceneMode::Single ? "single" : "additive"));
        }));
        // Reports that follow each other make one entry, so the expected journal does not depend
        // on how many frames a load takes.
        subs.Add(Loader().ProgressChanged().Subscribe([this](float) {
            if (journal.empty() || journal.back() != "progress")
                journal.push_back("progress");
        }));
        subs.Add(Loader().OnAdditiveSceneLoaded().Subscribe([this](AdditiveActionId id) {
            journal.push_back(fmt::format("additive({})", engine::EnumToString(id)));
        }));
    }

    std::vector<std::string> journal;
    // Declared after the journal its callbacks write to, so it is destroyed first; both go before
    // the base destructor quits the scenes.
    engine::SubscriptionBag subs;
};

TEST_F(SceneLoaderTest, WaitsBehindTheGateThenLoadsTheLevelAndTheArenaInOrder) {
    gate.kit = false;
    engine.GetTime().SetTimeScale(0);
    Save().Load();
    Loader().LoadWithAdditive("Story_Location_1", "Meta", AdditiveActionId::None);
    // A single load runs the next scene at time scale 1, and the screen is shown from the start.
    EXPECT_EQ(engine.GetTime().TimeScale(), 1);
    Run(2);
    EXPECT_FALSE(IsLoaded("Story_Location_1"));
    EXPECT_THAT(journal, ElementsAre("loaded(show,single)"));

    gate.kit = true;
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Meta"); }));
    Run(0.2);
    // With None the entry before the arena's progress says hide, so the arena loads without the
    // screen; a load with an action says show there.
    EXPECT_THAT(journal,
                ElementsAre("loaded(show,single)", "progress", "loaded(hide,single)", "loaded(hide,additive)",
                            "progress", "loaded(hide,additive)", "additive(None)"));
    EXPECT_TRUE(IsLoaded("Story_Location_1"));
}

TEST_F(SceneLoaderTest, EachGateConditionHoldsTheLoad) {
    struct Case {
        const char* name;
        bool kit, mediation, consent;
    };
    for (const Case& c : {Case{"kit", false, true, true}, Case{"mediation", true, false, true},
                          Case{"consent", true, true, false}}) {
        gate = {};
        gate.kit = c.kit;
        gate.mediation = c.mediation;
        gate.consent = c.consent;
        // Each round needs a level that is not loaded yet, or the check below would fail on the
        // old one. The targets run Location_1, Location_2, Location_1, as each single load
        // replaces the level before.
        const std::string target = IsLoaded("Story_Location_1") ? "Story_Location_2" : "Story_Location_1";
        Loader().Load(target);
        Run(1);
        EXPECT_FALSE(IsLoaded(target)) << c.name;
        gate = {};
        EXPECT_TRUE(RunUntil([&] { return IsLoaded(target); })) << c.name;
    }
}

TEST_F(SceneLoaderTest, AGateThatNeverReportsGivesUpAfterTheTimeOutButAShownConsentFormDoesNot) {
    testsupport::LogCapture log;
    gate.kit = false;
    Loader().Load("Story_Location_1");
    // 570 frames end half a second before the time-out; the 60 frames of the next run pass it.
    Run(9.5);
    EXPECT_FALSE(IsLoaded("Story_Location_1"));
    Run(1);
    EXPECT_TRUE(IsLoaded("Story_Location_1"));
    EXPECT_TRUE(log.Contains("has not reported ready after 10 s"));

    gate = {};
    gate.consent = false;
    // With the form on screen the time-out must not apply: 30 s is three times as long, and the
    // level still has to wait for the answer.
    gate.form = true;
    Loader().Load("Story_Location_2");
    Run(30);
    EXPECT_FALSE(IsLoaded("Story_Location_2"));
    gate.consent = true;
    EXPECT_TRUE(RunUntil([&] { return IsLoaded("Story_Location_2"); }));
}

TEST_F(SceneLoaderTest, TheOutgoingSceneStopsAtOnceWhileTheKeptLoadingScreenRuns) {
    StartLevel("Story_Location_1");
    // Looked up before the screen gets an UpdateCounter of its own, so the search can only find
    // the level's.
    auto* counter = engine.FindObjectOfType<startuptest::UpdateCounter>();
    ASSERT_NE(counter, nullptr);
    engine::GameObject& screen = engine.CreateObject("LoadingScreen");
    engine.KeepAcrossLoads(screen);
    auto& screenCounter = screen.AddComponent<startuptest::UpdateCounter>();
    const startuptest::TickCounter* ticks = levelTicks;

    gate.kit = false;
    Loader().LoadWithAdditive("Story_Location_2", "Meta", AdditiveActionId::None);
    // Read after the load call and before a frame runs, so a single further update of the old
    // level would fail the test.
    const int updates = counter->updates, tickCount = ticks->ticks, screenUpdates = screenCounter.updates;
    Run(1);
    EXPECT_EQ(counter->updates, updates);
    EXPECT_EQ(ticks->ticks, tickCount);
    EXPECT_GT(screenCounter.updates, screenUpdates + 30);
    gate.kit = true;
    EXPECT_TRUE(RunUntil([&] { return IsLoaded("Meta") && IsLoaded("Story_Location_2"); }));
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedHidesTheScreenAndWakesTheOldSceneAgain) {
    StartLevel("Story_Location_1");
    auto* counter = engine.FindObjectOfType<startuptest::UpdateCounter>();
    ASSERT_NE(counter, nullptr);
    journal.clear();
    testsupport::LogCapture log;
    Loader().LoadWithAdditive("Story_Location_99", "Meta", AdditiveActionId::None);
    Run(0.5);
    EXPECT_TRUE(log.Contains("could not load 'Story_Location_99'"));
    EXPECT_EQ(journal.front(), "loaded(show,single)");
    EXPECT_EQ(journal.back(), "loaded(hide,single)");
    EXPECT_TRUE(IsLoaded("Story_Location_1"));
    const int updates = counter->updates;
    Run(0.5);
    EXPECT_GT(counter->updates, updates);
}

// Listens from its start until it is disabled, as the level's widgets do.
class StartListener : public engine::Component {
public:
    // Not owned. Start uses it without a null check, so it has to be set before the next frame
    // runs.
    engine::Event<>* source = nullptr;
    int heard = 0;

protected:
    void Start() override {
        subscription_ = source->Subscribe([this] { ++heard; });
    }
    // Nothing subscribes again after this, so a level that was disabled and woken would stay deaf
    // to the event. The test below relies on that to tell an untouched level from a restored one.
    void OnDisable() override { subscription_ = {}; }

private:
    engine::Subscription subscription_;
};

TEST_F(SceneLoaderTest, ALoadOfAMissingSceneLeavesTheLevelExactlyAsItWas) {
    Save().Load();
    game::SaveLoadService::Storage().OtherData.LevelIsOpen = true;
    StartLevel("Story_Location_1");
    engine::Event<> levelUp;
    auto& listener = engine.CreateObject("Listener").AddComponent<StartListener>();
    listener.source = &levelUp;
    Run(0.05);
    ASSERT_TRUE(offlineIncome.offers.empty()) << "the offer waits 0.3 s of game time";

    // Paused, as under the open popup.
    engine.GetTime().SetTimeScale(0);
    testsupport::LogCapture log;
    Loader().Load("Story_Location_99");
    Run(0.5);
    EXPECT_TRUE(log.Contains("could not load 'Story_Location_99'"));
    // A load that goes ahead sets the scale to 1, as the first loader test shows; a missing scene
    // must leave the pause alone.
    EXPECT_EQ(engine.GetTime().TimeScale(), 0);
    levelUp.Raise();
    EXPECT_EQ(listener.heard, 1);

    // The starter's wait for the income offer goes on where it was.
    engine.GetTime().SetTimeScale(1);
    Run(0.5);
    EXPECT_EQ(offlineIncome.offers.size(), 1u);
}

TEST_F(SceneLoaderTest, AnArenaLoadWithAnActionShowsTheScreenAndReportsTheAction) {
    StartLevel("Story_Location_1");
    journal.clear();
    // Back from a boss scene: the arena opens its forge once loaded.
    Loader().LoadWithAdditive("Story_Location_2", "Meta", AdditiveActionId::ShowMetaForgePanel);
    ASSERT_TRUE(
        RunUntil([&] { return !journal.empty() && journal.back() == "additive(ShowMetaForgePanel)"; }));
    EXPECT_THAT(journal,
                ElementsAre("loaded(show,single)", "progress", "loaded(hide,single)", "loaded(show,additive)",
                            "progress", "loaded(hide,additive)", "additive(ShowMetaForgePanel)"));
}

TEST_F(SceneLoaderTest, TheLoadingScreenFollowsTheLoaderAndPrintsTheProgress) {
    // Made inactive and switched on only after its handles are set and its services injected, so
    // the component does not wake up half wired.
    engine::GameObject& root = engine.CreateObject("LoadingScreen", nullptr, false);
    auto& loading = root.AddComponent<game::Loading>();
    engine::GameObject& content = engine.CreateObject("Content", &root);
    auto& text = engine.CreateObject("Progress", &content).AddComponent<engine::Text>();
    loading.content = engine::Handle<engine::GameObject>(&content);
    loading.progressText = engine::Handle<engine::Text>(&text);
    container.App().Inject(root);
    root.SetActive(true);

    Loader().Load("Story_Location_1");
    EXPECT_TRUE(content.ActiveSelf());
    Loader().ProgressChanged().Raise(0.9f);
    EXPECT_EQ(text.GetText(), "LOADING...90%");
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Story_Location_1"); }));
    Run(0.1);
    EXPECT_FALSE(content.ActiveSelf());
    // The screen outlives the scene that made it.
    EXPECT_EQ(engine::Handle<engine::GameObject>(&root).Get(), &root);
}

}  // namespace
