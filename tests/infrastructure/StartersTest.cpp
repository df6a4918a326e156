/*
 * Follows the scene starters and the bootstrap through an app's life: first and later starts,
 * leaving, coming back and quitting. The tests move a manual clock, send the engine to the
 * background and back, and then read the saved leaving time, the income offers and the log of file
 * writes. Noting the time, uploading and saving are checked as separate steps, because their order
 * differs between going to the background and quitting. The last fixture adds an upload that
 * throws, to show that the save still goes through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "infrastructure/StartupTestSupport.h"
#include "infrastructure/installers/WindowsInstallers.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/starters/MetaBossStarter.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/UIManager.h"
#include "support/LogCapture.h"
#include "online/firebase/IBackendSync.h"

using game::SaveLoadService;
using testing::ElementsAre;

namespace {

class StartersTest : public startuptest::StartupHarness {
protected:
    StartersTest() { AddLevel("Story_Location_1"); }
    explicit StartersTest(const std::function<void(engine::Context&)>& extra) : StartupHarness(extra) {
        AddLevel("Story_Location_1");
    }

    // Counts saves by the GeneralData.so.new write that each one leaves in the log. Tests clear
    // files.log beforehand, so the number is the saves since then.
    int SavesInLog() const {
        return static_cast<int>(std::count(files.log.begin(), files.log.end(), "write GeneralData.so.new"));
    }
    std::string LastDate() const { return SaveLoadService::Storage().GeneralData->LastDate; }
    // Uses the same text form as LastDate, so the two can be compared as strings; the clock stands
    // still until a test advances it.
    std::string Now() const {
        std::string text;
        game::DateTimeExtensions::SetDateTime(clock->UtcNow(), text);
        return text;
    }
};

TEST_F(StartersTest, BackgroundReturnAndQuitSaveWithTheTimeOfLeaving) {
    SaveLoadService::Storage().OtherData.LevelIsOpen = true;
    StartLevel("Story_Location_1");
    // Half a second lets the offer made on opening the level arrive, and it is then cleared, so
    // the offers counted later are from the return alone.
    Run(0.5);
    offlineIncome.offers.clear();
    files.log.clear();

    clock->Advance(std::chrono::minutes(5));
    engine.EnterBackground();
    EXPECT_EQ(LastDate(), Now());
    EXPECT_EQ(SavesInLog(), 1);
    // Twice in a row saves twice.
    engine.EnterBackground();
    EXPECT_EQ(SavesInLog(), 2);

    clock->Advance(std::chrono::minutes(30));
    engine.ReturnFromBackground();
    // The offer comes at once, before the save; the time of leaving stays.
    EXPECT_EQ(offlineIncome.offers.size(), 1u);
    EXPECT_EQ(SavesInLog(), 3);
    EXPECT_NE(LastDate(), Now());

    clock->Advance(std::chrono::minutes(1));
    scenes.Quit();
    EXPECT_EQ(LastDate(), Now());
    EXPECT_EQ(SavesInLog(), 4);
}

// A clock set back and forth must not make the same time away count twice.
TEST_F(StartersTest, AClockSetBackNeverMovesTheTimeOfLeavingBackwards) {
    SaveLoadService::Storage().OtherData.LevelIsOpen = true;
    StartLevel("Story_Location_1");
    Run(0.5);
    engine.EnterBackground();
    const std::string left = LastDate();
    ASSERT_EQ(left, Now());

    // If the level was left at 9:00, the clock now reads 4:00 and 9:00 has to stay. Later it reads
    // 9:03, which is after the kept time, so the time of leaving moves on again.
    clock->Advance(-std::chrono::hours(5));
    engine.ReturnFromBackground();
    engine.EnterBackground();
    EXPECT_EQ(LastDate(), left);

    clock->Advance(std::chrono::hours(5) + std::chrono::minutes(3));
    scenes.Quit();
    EXPECT_EQ(LastDate(), Now());
}

TEST_F(StartersTest, ComingBackInAnEventWorldSavesWithoutAnOffer) {
    SaveLoadService::Storage().OtherData.LevelIsOpen = true;
    StartLevel("Story_Location_1");
    Run(0.5);
    offlineIncome.offers.clear();
    game::GameExtensions::CurrentWorldState = game::WorldState::Event;
    files.log.clear();
    engine.ReturnFromBackground();
    EXPECT_TRUE(offlineIncome.offers.empty());
    EXPECT_EQ(SavesInLog(), 1);
}

TEST_F(StartersTest, AStarterThatStopsNotesTheTimeWithoutSaving) {
    StartLevel("Story_Location_1");
    files.log.clear();
    clock->Advance(std::chrono::hours(2));
    engine.FindObjectOfType<game::GameStarter>()->SetEnabled(false);
    EXPECT_EQ(LastDate(), Now());
    EXPECT_EQ(SavesInLog(), 0);
}

TEST_F(StartersTest, TheLevelStarterSetsTheFrameRate) {
    StartLevel("Story_Location_1");
    EXPECT_EQ(engine.GetTime().TargetFrameRate(), 500);
    EXPECT_EQ(engine.GetTime().VSyncCount(), 0);
}

// Notes whether the scene's UI root exists at its enable and at its start.
class UiRootProbe : public engine::Component {
public:
    // Gives null when no UI manager is bound, which Seen reports as false instead of failing.
    void Inject(const engine::Resolver& resolver) override { ui_ = resolver.TryResolve<game::UIManager>(); }
    bool atEnable = false, atStart = false;

protected:
    void OnEnable() override { atEnable = Seen(); }
    void Start() override { atStart = Seen(); }

private:
    bool Seen() const { return ui_ && ui_->UIRoot() && ui_->IsInitializated(); }
    game::UIManager* ui_ = nullptr;
};

TEST_F(StartersTest, ABossSceneHasItsUIRootFromItsStartersCreation) {
    engine::SceneDefinition boss;
    boss.install = [](engine::Context& c) {
        c.Bind<game::StaticDataService>().Construct<engine::ResourceStore>();
        game::BindWindowsService(c);
        game::BindUIManager(c);
    };
    boss.build = [](engine::Context& c) {
        c.Instantiate("Before", [](engine::GameObject& o) { o.AddComponent<UiRootProbe>(); });
        c.Instantiate("MetaBossStarter",
                      [](engine::GameObject& o) { o.AddComponent<game::MetaBossStarter>(); });
        c.Instantiate("After", [](engine::GameObject& o) { o.AddComponent<UiRootProbe>(); });
    };
    scenes.Register("Meta_Spider_King_Boss", boss);
    // StartLevel would load the arena too, so the save and the boss scene are loaded by hand.
    Save().Load();
    Loader().Load("Meta_Spider_King_Boss");
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Meta_Spider_King_Boss"); }));
    Run(0.1);
    // The checks rely on getting the probes in creation order: Before, then After. The starter
    // stands between them and makes the UI root when it is created, so Before is enabled too early
    // to see it, while Start runs only once all three objects exist.
    const auto probes = engine.FindObjectsOfType<UiRootProbe>();
    ASSERT_EQ(probes.size(), 2u);
    // Created before the starter: not yet at its enable, but by its start.
    EXPECT_FALSE(probes[0]->atEnable);
    EXPECT_TRUE(probes[0]->atStart);
    EXPECT_TRUE(probes[1]->atEnable);
    EXPECT_TRUE(probes[1]->atStart);
}

class BootstrapTest : public startuptest::StartupHarness {
protected:
    BootstrapTest() {
        AddLevel("Story_Location_1");
        AddLevel("Vikings_Location_3");
        engine::SceneDefinition first;
        first.build = [](engine::Context& c) {
            c.Instantiate("Bootstrap", [](engine::GameObject& o) { o.AddComponent<game::GameBootstrap>(); });
        };
        scenes.Register("Bootstrap", first);
    }
    // Waits for the arena, which is loaded after the level. A failed ASSERT leaves only this
    // helper, so the test's own checks still run.
    void Boot() {
        scenes.LoadAsync("Bootstrap", engine::LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([&] { return IsLoaded("Meta"); }));
    }
};

TEST_F(BootstrapTest, AFirstStartMakesTheKeyAndLoadsTheFirstLevelWithTheArena) {
    Boot();
    EXPECT_TRUE(files.Exists("aes.key"));
    // The harness sets this to false before each test, so the start itself must have turned it on.
    EXPECT_TRUE(game::GameBootstrap::EnableTutorial);
    EXPECT_TRUE(IsLoaded("Story_Location_1"));
    EXPECT_FALSE(IsLoaded("Bootstrap"));
    // The level start has read and then cleared the first-launch flag.
    EXPECT_FALSE(SaveLoadService::Storage().GeneralData->FirstLaunch);
}

TEST_F(BootstrapTest, ALaterStartLoadsTheSavedLevelAndItsVibrationSetting) {
    {
        // Writes a save as an earlier run would, then drops the copy in memory, so that the start
        // can learn the level only from the files.
        game::SaveLoadService& save = Save();
        save.Load();
        game::GeneralData& g = *SaveLoadService::Storage().GeneralData;
        g.CurrentLocation = game::LocationType::Vikings;
        g.CurrentLevel = game::LevelType::Location_3;
        g.VibroEnable = false;
        save.Save();
        game::SaveLoadService::ResetStorage();
    }
    Boot();
    EXPECT_TRUE(IsLoaded("Vikings_Location_3"));
    EXPECT_FALSE(haptics.Enabled());
}

TEST_F(BootstrapTest, ASavedLevelWithoutAScenePlaysTheFirstLevel) {
    {
        Save().Load();
        // The fixture registers no scene for this location, so the start has to fall back to the
        // first level and log it.
        SaveLoadService::Storage().GeneralData->CurrentLocation = game::LocationType::Aztecs;
        Save().Save();
        game::SaveLoadService::ResetStorage();
    }
    testsupport::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("has no scene"));
    EXPECT_TRUE(IsLoaded("Story_Location_1"));
}

}  // namespace

namespace {

// An upload that notes when it was asked for, and throws.
struct ThrowingSync : game::IBackendSync {
    void SyncData() override {
        // Noted before the throw, so the test can see the state at the moment of the call. Without
        // a counter set, the saves read as 0.
        calls.push_back({game::SaveLoadService::Storage().GeneralData->LastDate, saves ? saves() : 0});
        throw std::runtime_error("upload broke");
    }
    struct Call {
        std::string lastDate;
        int savesBefore;
    };
    std::vector<Call> calls;
    std::function<int()> saves;
};

// Made before the harness binds it, and kept after the app context has ended.
struct SyncHolder {
    ThrowingSync sync;
};

// SyncHolder has to stay the first base. Bases are built in order and destroyed in reverse, so the
// upload exists when StartersTest's constructor binds it, and it outlives the destructor, which
// quits the scenes and may ask for an upload.
class SyncingStartersTest : public SyncHolder, public StartersTest {
protected:
    SyncingStartersTest()
        : StartersTest([this](engine::Context& app) {
              app.Bind<game::IBackendSync>().FromInstance(static_cast<SyncHolder&>(*this).sync);
          }) {}
    ThrowingSync& Sync() { return sync; }
};

TEST_F(SyncingStartersTest, TheUploadStartsBeforeTheSaveAndAFailingOneNeverStopsIt) {
    SaveLoadService::Storage().OtherData.LevelIsOpen = true;
    StartLevel("Story_Location_1");
    Run(0.5);
    ThrowingSync& upload = Sync();
    upload.saves = [this] { return SavesInLog(); };
    files.log.clear();
    clock->Advance(std::chrono::minutes(5));

    engine.EnterBackground();
    ASSERT_EQ(upload.calls.size(), 1u);
    // Going to the background: upload, then the time of leaving, then the save.
    EXPECT_NE(upload.calls[0].lastDate, Now());
    EXPECT_EQ(upload.calls[0].savesBefore, 0);
    EXPECT_EQ(LastDate(), Now());
    EXPECT_EQ(SavesInLog(), 1);

    engine.ReturnFromBackground();
    EXPECT_EQ(upload.calls.size(), 1u) << "coming back uploads nothing";
    clock->Advance(std::chrono::minutes(1));
    scenes.Quit();
    // Closing: the time of leaving, the upload, the save.
    ASSERT_EQ(upload.calls.size(), 2u);
    EXPECT_EQ(upload.calls[1].lastDate, Now());
    // Going to the background saved once and coming back once, so the closing upload sees 2 saves,
    // and the one that follows it is the third.
    EXPECT_EQ(upload.calls[1].savesBefore, 2);
    EXPECT_EQ(SavesInLog(), 3);
}

}  // namespace
