/*
 * Drives the active-skill service of a level through its cycle: a product is chosen, started, runs
 * until it ends or is stopped, cools down for a minute and is idle again. The same state is looked
 * at from several sides, namely the service's phase and countdown, the end written to the save,
 * the workshop the orders favour, the card and the HUD timer. Tests move engine time in small
 * steps, or shift only the wall clock to imitate time spent away. A choice has to come before a
 * start, and a stop clears it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/UIMinAndSecTimer.h"
#include "level/OffersTestSupport.h"
#include "level/favorite/ActiveSkillWidget.h"
#include "level/favorite/ActiveSkillsPanel.h"
#include "level/favorite/FavoriteProductPanel.h"
#include "level/favorite/FavoriteProductWidget.h"
#include "level/favorite/HUDActiveSkillTimer.h"

using game::ButtonStateType;
using game::WindowId;
using game::WorkshopType;
using Phase = game::ActiveSkillService::Phase;

namespace offerstest {
namespace {

// The favourite product of a level whose dagger workshop is built.
class FavoriteProductTest : public OffersFixture {
protected:
    FavoriteProductTest() { Build(WorkshopType::Dagger, -4); }

    // A reference into the live save, so a test can read what the service wrote and also plant a
    // state for the next service to find.
    game::FavoriteProductPersistentData& Saved() { return Storage().OtherData.FavoriteProductPersistentData; }
    double Left() {
        // With no countdown the result is -1, which no expected remainder is near, so the
        // comparison fails instead of a null pointer being read.
        const game::ReverseTimer* countdown = Favourite().ReverseTimer();
        return countdown ? countdown->RemainingSeconds() : -1;
    }
    // The level starting again: the scene's countdown is gone and a new service takes the save.
    game::ActiveSkillService& Restart() {
        if (game::ReverseTimer* countdown = Favourite().ReverseTimer())
            countdown->Stop(false);
        Frames(1);
        // The new service is built before the assignment destroys the previous one, so a reference
        // from an earlier call is dead after the next. Favourite() and Left() know nothing of this
        // service; use the returned reference to look at it.
        restarted = std::make_unique<game::ActiveSkillService>(
            Ui(), level.Resolve<game::GameData>(), level.Resolve<game::WorkshopService>(), Orders(), engine);
        restarted->Initialize();
        return *restarted;
    }
    game::ActiveSkillWidget& Card() {
        // Opens the panel on first use and finds the open one later. Each call also steps one
        // frame, so reading the card moves the game time a little.
        if (!Ui().GetWindow(WindowId::ActiveSkillsPanel))
            Favourite().CreatePanel();
        Frames(1);
        auto* panel = Ui().GetWindow<game::ActiveSkillsPanel>(WindowId::ActiveSkillsPanel);
        EXPECT_NE(panel, nullptr);
        return *panel->Widget.Get();
    }
    std::string CardButton() { return Card().Button.Get()->TextMesh()->GetText(); }
    std::string CardTimer() { return Card().Timer.Get()->TimerText.Get()->GetText(); }

    std::unique_ptr<game::ActiveSkillService> restarted;
};

TEST_F(FavoriteProductTest, AnActivationLastsAMinuteOrLongerWithTheSkillAndSavesItsEnd) {
    // The duration is 60 s times the skill's value: 1.5 gives 90 and 2.5 gives 150. The idle text
    // drops the part of a minute, so 90 s still reads "1m" and 150 s reads "2m".
    const struct {
        float skill;  // 0: not owned
        double seconds;
        const char* idleText;
    } cases[] = {{0, 60, "1m"}, {1.5f, 90, "1m"}, {2.5f, 150, "2m"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // All cases share one level, so the skill of the previous case has to go before the next
        // is owned.
        General().Skills.Clear();
        if (c.skill > 0)
            Own(game::SkillType::Favorite_Product, c.skill);
        EXPECT_EQ(Favourite().Time(), static_cast<float>(c.seconds));
        Favourite().Choice(WorkshopType::Dagger);
        EXPECT_EQ(CardTimer(), c.idleText);
        // Read with no frame stepped before the start, so the saved end can be compared exactly as
        // text.
        const engine::UtcSeconds start = Now();
        Favourite().StartTimer();
        EXPECT_EQ(Favourite().CurrentPhase(), Phase::Active);
        EXPECT_EQ(Saved().Time, Time(start + std::chrono::seconds(static_cast<int64_t>(c.seconds))));
        EXPECT_EQ(Orders().ActiveWorkshopType, WorkshopType::Dagger);
        // Stopped at once: the cooldown follows, and then the card is idle again.
        Favourite().StopTimer();
        // The skill does not lengthen the cooldown: just over 60 s is enough for every case. The
        // next case needs the idle phase to choose and start again.
        Seconds(60.3);
        EXPECT_EQ(Favourite().CurrentPhase(), Phase::Idle);
    }
}

TEST_F(FavoriteProductTest, TheCardSelectsStartsAndStopsAndTheCooldownTakesNoTap) {
    // The rows are the card's states in the order the test walks through them. The cooldown keeps
    // the "Stop" text, so only the state tells it from the active phase, and the product can be
    // changed only while idle.
    const struct {
        const char* what;
        ButtonStateType state;
        const char* text;
        bool productButton;
    } expected[] = {
        {"idle, nothing chosen", ButtonStateType::Active, "Select", true},
        {"idle, the dagger chosen", ButtonStateType::Start, "Start", true},
        {"active", ButtonStateType::Stop, "Stop", false},
        {"cooldown", ButtonStateType::Inactive, "Stop", false},
    };
    auto check = [&](int i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(Card().State(), expected[i].state);
        EXPECT_EQ(CardButton(), expected[i].text);
        EXPECT_EQ(Card().ProductButton.Get()->Interactable(), expected[i].productButton);
    };
    check(0);
    // Select opens the chooser, whose dagger card chooses and closes it.
    Card().Button.Get()->Click();
    Frames(10);
    auto* chooser = Ui().GetWindow<game::FavoriteProductPanel>(WindowId::FavoriteProductPanel);
    ASSERT_NE(chooser, nullptr);
    chooser->GetWidget(WorkshopType::Dagger)
        ->GetGameObject()
        .GetComponent<game::FavoriteProductWidget>()
        ->Button.Get()
        ->Click();
    Frames(10);
    EXPECT_EQ(Ui().GetWindow(WindowId::FavoriteProductPanel), nullptr);
    check(1);
    // The same button starts here and stops below; what a tap does follows from the card's state.
    Card().Button.Get()->Click();
    Frames(10);
    check(2);
    EXPECT_GT(CardTimer().size(), 0u);
    Card().Button.Get()->Click();
    Frames(10);
    check(3);
    // The choice is dropped when the cooldown begins, not when it ends, so the orders stop
    // favouring the dagger at once.
    EXPECT_EQ(Saved().WorkshopType, WorkshopType::None);
    EXPECT_EQ(Orders().ActiveWorkshopType, WorkshopType::None);
    // Ten frames after the tap and three card reads in the check make 13 frames, about 0.22 s,
    // which the half second of tolerance covers.
    EXPECT_NEAR(Left(), 60, 0.5);
}

TEST_F(FavoriteProductTest, ADoubleStartRunsOneCountdownAndStopLeavesTheCooldownAlone) {
    // Counts the countdowns of the whole engine, so the tests compare with the number before the
    // call and not with one.
    auto countdowns = [&] { return engine.FindObjectsOfType<game::ReverseTimer>().size(); };
    Favourite().Choice(WorkshopType::Dagger);
    Favourite().StartTimer();
    const std::string end = Saved().Time;
    Seconds(5);
    size_t before = countdowns();
    // A second start that took effect would save an end five seconds later and put the remainder
    // back to 60.
    Favourite().StartTimer();
    EXPECT_EQ(countdowns(), before);
    EXPECT_EQ(Saved().Time, end);
    EXPECT_NEAR(Left(), 55, 0.3);
    // Together with the first 5 s this passes the 60 s end, so the activation runs out by itself
    // here, with no stop.
    Seconds(55.3);
    ASSERT_EQ(Favourite().CurrentPhase(), Phase::Cooldown);

    // A stop in the cooldown does not end it early, and a start does not add a second one.
    Seconds(10);
    before = countdowns();
    Favourite().StopTimer();
    Favourite().StartTimer();
    EXPECT_EQ(countdowns(), before);
    EXPECT_EQ(Favourite().CurrentPhase(), Phase::Cooldown);
    EXPECT_NEAR(Left(), 50, 0.3);
    Seconds(50.3);
    EXPECT_EQ(Favourite().CurrentPhase(), Phase::Idle);
}

TEST_F(FavoriteProductTest, ARestartResumesThePhaseFromItsSavedEndOrClearsWhatEndedMeanwhile) {
    // The skill makes the activation 90 s long, so 60 s are left after 30. A resume that forgot
    // the saved end would show the full 90.
    Own(game::SkillType::Favorite_Product, 1.5f);
    Favourite().Choice(WorkshopType::Dagger);
    Favourite().StartTimer();
    Seconds(30);
    game::ActiveSkillService& resumed = Restart();
    EXPECT_EQ(resumed.CurrentPhase(), Phase::Active);
    ASSERT_NE(resumed.ReverseTimer(), nullptr);
    EXPECT_NEAR(resumed.ReverseTimer()->RemainingSeconds(), 60, 1.1);
    EXPECT_EQ(Orders().ActiveWorkshopType, WorkshopType::Dagger);

    const struct {
        const char* what;
        bool cooldown;
        double endedAgo;  // seconds
    } ended[] = {{"an activation ended while away: no cooldown follows", false, 5},
                 {"a cooldown ended while away", true, 5}};
    for (const auto& c : ended) {
        SCOPED_TRACE(c.what);
        // Rewrites the save before the restart, because the new service takes its phase from
        // there. An end 5 s in the past means that the phase ran out while nobody played.
        Saved().Time = Time(Now() - std::chrono::seconds(static_cast<int64_t>(c.endedAgo)));
        // The flag tells which phase the saved end belongs to, and a cooldown has no workshop,
        // just as a stop leaves it.
        Saved().WorkshopType = c.cooldown ? WorkshopType::None : WorkshopType::Dagger;
        Saved().IsCooldown = c.cooldown;
        game::ActiveSkillService& next = Restart();
        EXPECT_EQ(next.CurrentPhase(), Phase::Idle);
        EXPECT_EQ(Saved().Time, "");
        EXPECT_EQ(Saved().WorkshopType, WorkshopType::None);
        EXPECT_FALSE(Saved().IsCooldown);
        // The resumed activation above had set the dagger here, so a finished one must clear it in
        // the orders as well as in the save.
        EXPECT_EQ(Orders().ActiveWorkshopType, WorkshopType::None);
    }
}

TEST_F(FavoriteProductTest, BackFromTheBackgroundTheCountdownFollowsTheSavedEnd) {
    Favourite().Choice(WorkshopType::Dagger);
    Favourite().StartTimer();
    Seconds(10);
    // Twenty seconds away that the game's countdown never saw.
    engine.EnterBackground();
    // Moves the wall clock without stepping the engine. The countdown alone would still show 50 s;
    // the saved end gives 60 - 10 - 20 = 30.
    clock->Away(20);
    engine.ReturnFromBackground();
    EXPECT_EQ(Favourite().CurrentPhase(), Phase::Active);
    EXPECT_NEAR(Left(), 30, 1.1);

    // Away past the end: the activation is over and its cooldown runs.
    engine.EnterBackground();
    // With 30 s left, 40 s away goes 10 s past the end. The cooldown is not shortened by those 10
    // s: it starts at the return with its full 60.
    clock->Away(40);
    engine.ReturnFromBackground();
    EXPECT_EQ(Favourite().CurrentPhase(), Phase::Cooldown);
    EXPECT_NEAR(Left(), 60, 0.3);
}

TEST_F(FavoriteProductTest, TheChooserHasACardForEverySpotAndEmptyOnesUpToEight) {
    MakeSpot(WorkshopType::Ingot, 4);
    MakeSpot(WorkshopType::Dagger, 8);
    Frames(2);
    Favourite().CreateFavoriteProductPanel();
    auto* chooser = Ui().GetWindow<game::FavoriteProductPanel>(WindowId::FavoriteProductPanel);
    ASSERT_NE(chooser, nullptr);
    // Names and taps are collected in one pass, so the same index means the same card in both
    // lists.
    std::vector<std::string> names;
    std::vector<bool> taps;
    for (const auto& card : chooser->Widgets()) {
        names.push_back(card.Get()->GetGameObject().Name());
        taps.push_back(card.Get()->Button.Get()->Interactable());
    }
    // Fastest first: the ingot takes 1 s, the dagger 2 s; only what can be ordered takes a tap.
    EXPECT_EQ(names, (std::vector<std::string>{"FavoriteProduct_Ingot", "FavoriteProduct_Dagger",
                                               "FavoriteProduct_Dagger_2", "FavoriteProduct_None",
                                               "FavoriteProduct_None_2", "FavoriteProduct_None_3",
                                               "FavoriteProduct_None_4", "FavoriteProduct_None_5"}));
    // Being first does not make a card tappable: the ingot sorts ahead of both daggers and still
    // takes no tap.
    EXPECT_EQ(taps, (std::vector<bool>{false, true, true, false, false, false, false, false}));
    chooser->Close();
    Frames(1);

    // Seven more spots and the three from before make ten cards. Eight is the least the chooser
    // shows, not a limit, and no empty card is added beyond it.
    for (int i = 0; i < 7; ++i)
        MakeSpot(WorkshopType::Ingot, 12 + 4 * i);
    Frames(2);
    Favourite().CreateFavoriteProductPanel();
    chooser = Ui().GetWindow<game::FavoriteProductPanel>(WindowId::FavoriteProductPanel);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Widgets().size(), 10u);
}

TEST_F(FavoriteProductTest, TheHudTimerFillsWithThePhaseLeftAndOpensTheWindow) {
    Ui().CreateHUDElement(game::HUDElementId::ActiveSkillTimer, game::UIContainerId::HUD);
    Frames(2);
    auto* timer = engine.FindObjectOfType<game::HUDActiveSkillTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Fill.Get()->FillAmount(), 0);
    EXPECT_FALSE(timer->Icon.Get()->GetGameObject().ActiveSelf());
    Favourite().Choice(WorkshopType::Dagger);
    // The icon follows the choice directly, with no frame stepped between.
    EXPECT_TRUE(timer->Icon.Get()->GetGameObject().ActiveSelf());
    Favourite().StartTimer();
    Seconds(15);
    // The fill is the share of the phase that is left: 45 of 60 s gives 0.75. After the stop it
    // measures the cooldown instead, 30 of 60 s giving 0.5, and the icon is hidden because the
    // choice is gone.
    EXPECT_NEAR(timer->Fill.Get()->FillAmount(), 0.75f, 0.01f);
    Favourite().StopTimer();
    Seconds(30);
    EXPECT_NEAR(timer->Fill.Get()->FillAmount(), 0.5f, 0.01f);
    EXPECT_FALSE(timer->Icon.Get()->GetGameObject().ActiveSelf());

    timer->Button.Get()->Click();
    Frames(10);
    EXPECT_NE(Ui().GetWindow(WindowId::ActiveSkillsPanel), nullptr);
}

}  // namespace
}  // namespace offerstest
