/*
 * Checks the playback of comic pages and the overlay panel that shows them. The service plays on a
 * routine runner that advances when a test steps the engine by a fixed frame, so durations are
 * added up frame by frame and compared with a few frames of slack. The panel listens to the
 * service's callback, starts the playback for a comic it has and offers a button to skip it. The
 * panel tests build on the fixture of the playback tests and add the overlay to the same
 * container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/content/GameContent.h"
#include "progression/comics/ComicImageView.h"
#include "progression/comics/ComicPanel.h"
#include "progression/comics/ComicService.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Comic pages built in code, played by the service on the app's routine runner at 60 frames a
// second of real time.
class ComicsTest : public ::testing::Test {
protected:
    ComicsTest() {
        game::RegisterGameContent(registry);
        // The engine and the instantiator belong to the fixture and are handed over as instances;
        // the runner and the service are made by the container.
        app.Bind<engine::Engine>().FromInstance(engine);
        app.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
        app.Bind<game::RoutineRunner>().Construct<engine::Engine>();
        app.Bind<game::ComicService>().Construct<game::RoutineRunner, engine::Engine>();
        app.Start();
        // The tests count on what this sets up: comic numbers up to 1, 2 s between images and 4 s
        // before a page turns.
        Comics().Init(2, 4, 2);
    }
    // Empties both scenes while the container still exists, because a panel that is destroyed
    // clears its listener and its playback in the service.
    ~ComicsTest() override {
        engine.UnloadNow(engine.ActiveScene());
        engine.UnloadNow(engine.KeptScene());
    }

    game::ComicService& Comics() { return app.Resolve<game::ComicService>(); }

    // A page of `images` pictures, switched off as the panel leaves it.
    engine::Handle<game::ComicPageView> Page(int images) {
        engine::GameObject& page = engine.CreateObject("Page");
        auto& view = page.AddComponent<game::ComicPageView>();
        for (int i = 0; i < images; ++i) {
            engine::GameObject& image = engine.CreateObject("Image" + std::to_string(i), &page);
            auto& group = image.AddComponent<engine::CanvasGroup>();
            auto& picture = image.AddComponent<game::ComicImageView>();
            picture.CanvasGroup = engine::Handle<engine::CanvasGroup>(&group);
            view.Images.emplace_back(&picture);
        }
        page.SetActive(false);
        return engine::Handle<game::ComicPageView>(&view);
    }
    float Alpha(const engine::Handle<game::ComicPageView>& page, size_t image) {
        return page->Images[image]->CanvasGroup->Alpha();
    }

    // Plays the pages and steps until the playback calls back; the seconds it took.
    double PlayToEnd(std::vector<engine::Handle<game::ComicPageView>> pages,
                     const std::function<void(double)>& during = {}) {
        // The limit of 60 s keeps a playback that never finishes from hanging the test; the
        // returned time then fails the caller's comparison. The hook runs after each step, so it
        // sees the state that frame left.
        bool finished = false;
        Comics().Play(std::move(pages), [&] { finished = true; });
        double t = 0;
        while (!finished && t < 60) {
            engine.Step(kFrame);
            t += kFrame;
            if (during)
                during(t);
        }
        return t;
    }

    // The engine comes first because the instantiator and the container are built on it, so it is
    // also destroyed last.
    engine::Engine engine;
    engine::ContentRegistry registry;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    engine::Context& app = container.CreateContext("App");
};

// Three appearances of 0.3 s, two delays of 2 s between them and 4 s before the page turns.
TEST_F(ComicsTest, APageOfThreeImagesTakesItsAppearancesAndDelays) {
    const auto page = Page(3);
    // Stays empty until the first frame at or past 1 s, so the values are taken once.
    std::vector<float> alphasAt1s;
    const double took = PlayToEnd({page}, [&](double t) {
        if (alphasAt1s.empty() && t >= 1.0)
            alphasAt1s = {Alpha(page, 0), Alpha(page, 1), Alpha(page, 2)};
    });
    // Three appearances make 0.9 s, two delays 4 s and the page turn 4 s, 8.9 s in all. The slack
    // is there because waits end on whole frames.
    EXPECT_NEAR(took, 0.9 + 4 + 4, 4 * kFrame);
    // At 1 s the first image has long finished its 0.3 s, and the second does not start before 2.3
    // s.
    EXPECT_EQ(alphasAt1s, (std::vector<float>{1, 0, 0}));
    EXPECT_FALSE(page->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Comics().IsPlaying());
}

TEST_F(ComicsTest, APageWithoutImagesWaitsItsFlipDelay) {
    // No image means no appearance and no delay between images, so two pages take just 2 x 4 s.
    EXPECT_NEAR(PlayToEnd({Page(0), Page(0)}), 8, 4 * kFrame);
}

// One tap cuts short exactly the wait or the appearance it falls into.
TEST_F(ComicsTest, ContinueEndsTheDelayOrTheAppearanceInProgress) {
    const auto page = Page(2);
    bool tappedDelay = false;
    // Left alone the page would take 0.6 + 2 + 4 = 6.6 s; the tap at 1 s cuts the delay that would
    // have run to 2.3 s.
    const double took = PlayToEnd({page}, [&](double t) {
        if (!tappedDelay && t >= 1.0) {
            tappedDelay = true;
            Comics().Accelerate();
        }
    });
    // The appearance (0.3), the delay cut at 1 s, the second appearance (0.3) and the page (4).
    EXPECT_NEAR(took, 1.0 + 0.3 + 4, 4 * kFrame);

    const auto second = Page(2);
    Comics().Play({second}, {});
    engine.Step(kFrame);
    engine.Step(kFrame);
    // Two frames are far less than 0.3 s, so the tap below falls into the appearance and not into
    // a delay.
    EXPECT_LT(Alpha(second, 0), 1);
    Comics().Accelerate();
    engine.Step(kFrame);
    // The appearance jumps to its end state: fully visible and at its resting height. The next
    // image stays hidden, since its delay has not been cut.
    EXPECT_EQ(Alpha(second, 0), 1);
    EXPECT_EQ(second->Images[0]->GetGameObject().GetTransform().LocalPosition().y, 0);
    EXPECT_EQ(Alpha(second, 1), 0);
}

TEST_F(ComicsTest, SkipAllEndsThePlaybackWithoutFinishing) {
    bool finished = false;
    Comics().Play({Page(3)}, [&] { finished = true; });
    engine.Step(kFrame);
    Comics().SkipAll();
    // Twenty seconds, more than the 8.9 s the page would need, so a playback that was still
    // running would have called back.
    for (int i = 0; i < 20 * 60; ++i)
        engine.Step(kFrame);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(Comics().IsPlaying());
}

TEST_F(ComicsTest, ShowComicRaisesOnlyForAComicThatExists) {
    std::vector<int> shown;
    Comics().ComicShowed = [&](int n) { shown.push_back(n); };
    // Numbers start at 0, so 1 is the last valid one here; 2 and -1 lie just outside the range and
    // raise nothing.
    Comics().ShowComic(1);
    Comics().ShowComic(2);
    Comics().ShowComic(-1);
    EXPECT_EQ(shown, (std::vector<int>{1}));
}

// The overlay made in code, with one comic: the game's page of two pictures.
class ComicPanelTest : public ComicsTest {
protected:
    ComicPanelTest() {
        app.Instantiate("ComicPanel", [&](engine::GameObject& root) {
            panel = &root.AddComponent<game::ComicPanel>();
            engine::GameObject& content = engine.CreateObject("Panel", &root);
            // The canvas sits on a child and not on the panel's own object, so hiding the content
            // leaves the panel active and able to answer the next comic.
            panel->RootCanvas =
                engine::Handle<engine::CanvasGroup>(&content.AddComponent<engine::CanvasGroup>());
            engine::GameObject& skip = engine.CreateObject("SkipButton", &content);
            panel->SkipButton = engine::Handle<engine::Button>(&skip.AddComponent<engine::Button>());
            engine::GameObject& next = engine.CreateObject("ContinueButton", &content);
            panel->ContinueButton = engine::Handle<engine::Button>(&next.AddComponent<engine::Button>());
            panel->PagesParent =
                engine::Handle<engine::Transform>(&engine.CreateObject("Pages", &content).GetTransform());
            panel->Comics = {game::DataComic{{store.FindTemplate("Templates/Comics/Comic1_Page1")}}};
        });
        // One frame lets the panel start and register with the service before a test uses it.
        engine.Step(kFrame);
    }
    bool SkipShown() { return panel->SkipButton->GetGameObject().ActiveSelf(); }

    game::ComicPanel* panel = nullptr;
};

TEST_F(ComicPanelTest, ItStartsHiddenAndIgnoresAComicItHasNot) {
    EXPECT_FALSE(panel->IsShowing());
    // The service now has the panel's own number of comics in place of the fixture's setting.
    EXPECT_EQ(Comics().ComicCount(), 1);
    ASSERT_TRUE(Comics().ComicShowed);
    // Calls the listener directly, past the range check in ShowComic, so the panel itself has to
    // refuse the number.
    Comics().ComicShowed(3);
    EXPECT_FALSE(panel->IsShowing());
    // -1 stands for no comic shown so far; the refused number must not replace it.
    EXPECT_EQ(panel->Number(), -1);
}

TEST_F(ComicPanelTest, SkipShowsAfterItsDelayAndClosesThePanelOnce) {
    Comics().ComicShowed(0);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(panel->RootCanvas->BlocksRaycasts());
    // 110 frames are about 1.83 s and the 20 more below make about 2.17 s, so the button has to
    // appear between the two.
    for (int i = 0; i < 110; ++i)
        engine.Step(kFrame);
    EXPECT_FALSE(SkipShown());
    for (int i = 0; i < 20; ++i)
        engine.Step(kFrame);
    ASSERT_TRUE(SkipShown());
    panel->SkipButton->Click();
    // The second click arrives when the panel is already closed and must change nothing.
    panel->SkipButton->Click();
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(Comics().IsPlaying());
    // The panel stops counting as shown at once, but its content may take up to half a second to
    // be switched off.
    for (int i = 0; i < 30; ++i)
        engine.Step(kFrame);
    EXPECT_FALSE(panel->RootCanvas->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->RootCanvas->BlocksRaycasts());
    // The number of the last comic is kept after closing.
    EXPECT_EQ(panel->Number(), 0);
}

TEST_F(ComicPanelTest, DestroyedItLeavesTheServiceWithoutListenerOrPlayback) {
    Comics().ComicShowed(0);
    ASSERT_TRUE(Comics().IsPlaying());
    panel->GetGameObject().Destroy();
    // The destruction is carried out by the next frame, so the checks wait for it.
    engine.Step(kFrame);
    // A listener left behind would call into the destroyed panel at the next comic.
    EXPECT_FALSE(Comics().ComicShowed);
    EXPECT_FALSE(Comics().IsPlaying());
    // Has to return quietly with a valid number and nobody listening.
    Comics().ShowComic(0);
}

}  // namespace
