/*
 * Checks what a player is offered for time away: how the minutes are capped, what each claim pays,
 * and when an offer is kept, refused or not made at all. A test moves the stored stop time back
 * with Away, or the clock forward, then calls Init and compares the service's offer with the
 * window's texts and the wallet. Expected sums come from the one dagger workshop's profit, counted
 * once per minute. The label's formatting is also checked by itself, without a level.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/OffersTestSupport.h"
#include "level/income/IncomePanel.h"
#include "support/LogCapture.h"

using game::SkillType;
using game::WindowId;

namespace offerstest {
namespace {

// The offline income of a level whose one built workshop, the dagger, earns `profit` a product.
class OfflineIncomeTest : public OffersFixture {
protected:
    OfflineIncomeTest() {
        Build(game::WorkshopType::Dagger, -4, 15);
        // Read after Build, so it includes the dagger's factor of 15; the expected incomes below
        // are multiples of it.
        profit = level.Resolve<game::WorkshopService>().GetAllProfit();
        shown = Offers().OfflineEarningsShown().Subscribe([this](float seconds, double income, float, float) {
            shownEvents.push_back({seconds, income});
        });
    }

    // The game last stopped that many seconds ago.
    void Away(double seconds) {
        // Only the saved date changes and the clock stays put, unlike clock->Away, which moves the
        // time and leaves the date. Fractions of a second are dropped.
        General().LastDate = Time(Now() - std::chrono::seconds(static_cast<int64_t>(seconds)));
    }
    // Null while the window is not open, which the tests use to show that nothing was offered.
    game::IncomePanel* Panel() { return Ui().GetWindow<game::IncomePanel>(WindowId::IncomePanel); }
    void ClosePanel() {
        if (game::IncomePanel* panel = Panel())
            panel->Close();
        Frames(1);
    }
    // The placeholder turns a missing window into a failed comparison instead of a null access.
    std::string TimeText() { return Panel() ? Panel()->TimeText.Get()->GetText() : "<no panel>"; }

    struct Shown {
        float seconds;
        double income;
    };
    double profit = 0;
    std::vector<Shown> shownEvents;
    // Declared after shownEvents, so it is destroyed before the vector its callback appends to.
    engine::Subscription shown;
};

TEST_F(OfflineIncomeTest, TheTimeAwayIsCappedAndCountedInWholeMinutesAboveTheMinimum) {
    ASSERT_GT(profit, 0);
    // Two days are 2880 minutes. Init's 4 hours cut them to 240, and a Time_Extender of 1.5 raises
    // the cap to 240 * 1.5 = 360. The label and the fill still measure against the plain 4 hours,
    // so both simply show full.
    const struct {
        const char* what;
        double away;
        float extender, bedtime;  // 0: not owned
        int minutes;              // 0: nothing offered
        const char* text;
        float fill;
    } cases[] = {
        {"9 minutes: under the minimum", 9 * 60, 0, 0, 0, "", 0},
        {"10 minutes and 30 seconds", 10 * 60 + 30, 0, 0, 10, "10m/4h", 10 / 240.0f},
        {"35 minutes", 35 * 60, 0, 0, 35, "35m/4h", 35 / 240.0f},
        {"an hour and 5 minutes", 65 * 60, 0, 0, 65, "1h 5m/4h", 65 / 240.0f},
        {"two days, the base cap", 2 * 86400, 0, 0, 240, "4h/4h", 1},
        {"two days, Time_Extender 1.5", 2 * 86400, 1.5f, 0, 360, "4h/4h", 1},
        {"100 minutes, Bedtime 2", 100 * 60, 0, 2, 100, "1h 40m/4h", 100 / 240.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with no skills, or an extender from one row would lengthen the cap in
        // the next.
        General().Skills.Clear();
        if (c.extender > 0)
            Own(SkillType::Time_Extender, c.extender);
        if (c.bedtime > 0)
            Own(SkillType::Bedtime, c.bedtime);
        shownEvents.clear();
        Away(c.away);
        Offers().Init(4, 10);
        Frames(2);
        if (c.minutes == 0) {
            EXPECT_EQ(Panel(), nullptr);
            EXPECT_TRUE(shownEvents.empty());
            EXPECT_FALSE(Offers().HasOffer());
            continue;
        }
        // Bedtime multiplies the money and not the time: 100 minutes at 2 pay as much as 200,
        // while the count stays at 100.
        const double income = profit * c.minutes * (c.bedtime > 0 ? c.bedtime : 1);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Offers().WholeMinutes(), c.minutes);
        EXPECT_DOUBLE_EQ(Offers().Income(), income);
        EXPECT_EQ(TimeText(), c.text);
        EXPECT_FLOAT_EQ(Panel()->Fill.Get()->FillAmount(), c.fill);
        EXPECT_EQ(Panel()->IncomeText.Get()->GetText(),
                  "<sprite=0>" + game::WalletService::ConvertMoney(income));
        ASSERT_EQ(shownEvents.size(), 1u);
        EXPECT_DOUBLE_EQ(shownEvents[0].income, income);
        // An open window keeps its old offer when Init is called again, so it must be closed
        // before the next row.
        ClosePanel();
    }
}

TEST_F(OfflineIncomeTest, EachClaimPaysItsMultipleOnceAndTheTripleCostsTenCrystals) {
    const struct {
        const char* what;
        int claim;  // 1, 2 (the ad) or 3 (crystals)
        double multiple;
        int crystalsLeft;
    } cases[] = {
        {"taken", 1, 1, 10},
        {"doubled for an ad", 2, 2, 10},
        {"tripled for crystals", 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled for each row because the triple claim spends all ten. The money is not reset,
        // so each row compares with its own starting amount.
        Wallet().SetCurrentCrystal(10);
        Away(100 * 60);
        Offers().Init(4, 10);
        const double before = Wallet().CurrentMoney();
        const double income = Offers().Income();
        // Two taps of the same claim: the second pays nothing.
        for (int tap = 0; tap < 2; ++tap) {
            if (c.claim == 1)
                Offers().OnEarned(1);
            else if (c.claim == 2)
                Offers().ShowReward();
            else
                Offers().OnEarnedX3();
        }
        // Finishes whatever ads the two taps left pending, as watched to the end. However many
        // there are, the income may be doubled only once.
        while (!ads.pending.empty())
            ads.Finish(true);
        EXPECT_DOUBLE_EQ(Wallet().CurrentMoney(), before + income * c.multiple);
        EXPECT_EQ(Wallet().CurrentCrystal(), c.crystalsLeft);
        EXPECT_FALSE(Offers().HasOffer());
        // The time paid is not offered again.
        EXPECT_EQ(General().LastDate, Time(Now()));
        ClosePanel();
    }
}

TEST_F(OfflineIncomeTest, TheTripleClaimShortOfCrystalsPaysNothingAndTheOfferStays) {
    Wallet().SetCurrentCrystal(9);
    Away(30 * 60);
    Offers().Init(4, 10);
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    // With 9 crystals the button is already disabled; the direct call to OnEarnedX3 further down
    // checks that the service refuses by itself too.
    EXPECT_FALSE(Panel()->GetX3.Get()->Interactable());
    const double before = Wallet().CurrentMoney();
    // If the refused claim moved this date, the half hour would count as paid.
    const std::string last = General().LastDate;
    testsupport::LogCapture log;

    Offers().OnEarnedX3();
    EXPECT_EQ(Wallet().CurrentMoney(), before);
    EXPECT_EQ(Wallet().CurrentCrystal(), 9);
    EXPECT_EQ(General().LastDate, last);
    EXPECT_TRUE(log.Contains("costs 10 crystals"));
    EXPECT_TRUE(Offers().HasOffer());

    // A failed ad pays nothing either; the offer waits for its claim.
    Offers().ShowReward();
    ads.Finish(false);
    EXPECT_EQ(Wallet().CurrentMoney(), before);
    Offers().OnEarned(1);
    // The plain claim still pays the full 30 minutes, so neither the refusal nor the failed ad
    // used up the offer.
    EXPECT_DOUBLE_EQ(Wallet().CurrentMoney(), before + profit * 30);
}

TEST_F(OfflineIncomeTest, AnInitWhileTheWindowIsOpenOrWaitingKeepsTheOfferItShows) {
    Away(20 * 60);
    Offers().Init(4, 10);
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    const double shownIncome = Offers().Income();

    // Back from the background half an hour later, the window still shows the first sum.
    clock->Away(30 * 60);
    Offers().Init(4, 10);
    EXPECT_DOUBLE_EQ(Offers().Income(), shownIncome);
    EXPECT_EQ(shownEvents.size(), 1u);
    const double before = Wallet().CurrentMoney();
    Offers().OnEarned(1);
    EXPECT_DOUBLE_EQ(Wallet().CurrentMoney(), before + shownIncome);
    ClosePanel();

    // Waiting behind another window counts as shown too.
    Ui().CreateWindow(WindowId::ActiveSkillsPanel, game::UIContainerId::None);
    Away(40 * 60);
    Offers().Init(4, 10);
    ASSERT_EQ(Ui().Queue().size(), 1u);
    const double waiting = Offers().Income();
    clock->Away(60 * 60);
    Offers().Init(4, 10);
    EXPECT_DOUBLE_EQ(Offers().Income(), waiting);
    // One event for the first offer and one for the queued one; the repeated Init calls add none.
    EXPECT_EQ(shownEvents.size(), 2u);
}

TEST_F(OfflineIncomeTest, WithoutAWorkshopBuiltNothingIsOffered) {
    // Undoes the constructor's dagger. Three hours would earn an offer with a workshop built, so
    // the cleared levels alone explain its absence.
    Storage().WorkshopData.WorkshopsLevels.Clear();
    Away(3 * 3600);
    Offers().Init(4, 10);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(shownEvents.empty());
}

TEST_F(OfflineIncomeTest, AClockBehindTheStoredTimeOffersNothingAndSetRightCountsFromIt) {
    // The game last stopped an hour ahead of the clock: the clock was set back.
    General().LastDate = Time(Now() + std::chrono::hours(1));
    Offers().Init(4, 10);
    EXPECT_FALSE(Offers().HasOffer());
    EXPECT_EQ(Panel(), nullptr);

    // Set right again, the time counts from the stored moment, not from where the clock stood.
    clock->Away(3600 + 25 * 60);
    Offers().Init(4, 10);
    EXPECT_EQ(Offers().WholeMinutes(), 25);
}

TEST(IncomePanelText, TheHoursAreWholeHoursOfTheTimeCountedEvenPastADay) {
    // 25 h 5 min is 90300 seconds: 25 whole hours and 300 seconds over, where a time-of-day format
    // would wrap to 1h. Leftover seconds are dropped, a part equal to zero is left out, and less
    // than a minute still shows 0m.
    const struct {
        double seconds;
        int maxTime;
        const char* text;
    } cases[] = {
        {25 * 3600 + 5 * 60, 30, "25h 5m/30h"},
        {30 * 3600, 30, "30h/30h"},
        {23 * 3600 + 59 * 60 + 59, 30, "23h 59m/30h"},
        {59, 4, "0m/4h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::IncomePanel::TimeLabel(c.seconds, c.maxTime), c.text) << c.seconds;
}

TEST_F(OfflineIncomeTest, AThirtyHourCapShowsItsOwnHoursWhenFull) {
    Away(2 * 86400);
    Offers().Init(30, 10);
    Frames(2);
    // 48 hours away are cut to the 30 passed to Init, which is 1800 minutes.
    EXPECT_EQ(Offers().WholeMinutes(), 30 * 60);
    EXPECT_EQ(TimeText(), "30h/30h");
    ClosePanel();
    Away(25 * 3600 + 5 * 60);
    Offers().Init(30, 10);
    Frames(2);
    EXPECT_EQ(TimeText(), "25h 5m/30h");
}

}  // namespace
}  // namespace offerstest
