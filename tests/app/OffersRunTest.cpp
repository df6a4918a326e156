#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "engine/data/UniversalTime.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

const std::string kWindows = "UIRoot/Normal/Main/";
const std::string kOpen = "wait 1\ntap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.2\n";
// The same on a fresh save, whose first comic plays over the popup.
const std::string kFirstOpen = testsupport::kSkipFirstComic + kOpen;
const std::string kDagger = "tap-world Spot_Dagger\nwait 0.2\ntap-ui " + kWindows +
                            "BuyWorkshopPanel/Button\nwait 0.5\ntap-world SlotCrate\nwait 0.5\n";

// Headless runs of one install, each starting its wall clock where the test says.
class OffersRun : public ::testing::Test {
protected:
    using Run = testsupport::PlayedRun;

    Run Play(const std::string& script, engine::UtcSeconds clockStart, double pauseAt = -1, double away = 0) {
        return testsupport::PlayTimed(scripts, script, [&](app::Options& o) {
            o.clockStart = clockStart;
            if (pauseAt >= 0)
                o.pauseAt = pauseAt;
            if (away > 0)
                o.away = away;
        });
    }
    // That many seconds after the end of a run that started at `start`.
    static engine::UtcSeconds After(engine::UtcSeconds start, const Run& run, double seconds) {
        return start + std::chrono::seconds(static_cast<int64_t>(std::ceil(run.seconds + seconds)));
    }

    const testsupport::OwnDataFolder data{"offers-run"};
    const testsupport::TempFolder scripts;
    const engine::UtcSeconds origin = *engine::ParseUniversalTime("2030-01-01 12:00:00Z");
};

// A shop with its dagger workshop, quit and started again an hour later: the window offers the
// hour's income and its Get button pays it; an hour in the background offers it again. A clock set
// back offers nothing, and the next start counts from the time the game really left.
TEST_F(OffersRun, TheIncomeOfAnHourAwayIsOfferedAfterAQuitAndAfterTheBackground) {
    const Run first = Play(kFirstOpen + kDagger + "wait 3\n", origin);
    ASSERT_EQ(first.dump["workshops"].size(), 1u) << first.dump["workshops"];
    EXPECT_TRUE(first.dump["offlineIncome"].is_null());

    const engine::UtcSeconds second = After(origin, first, 3600);
    // Back from an hour in the background at 4 s the window is offered again; it waits for the arrow
    // of an upgrade the paid income affords, a registered window.
    const Run back =
        Play("wait 2\ntap-ui " + kWindows + "IncomePanel/Content/GetButton\nwait 4\n", second, 3, 3600);
    const nlohmann::json& offer = back.dump["offlineIncome"];
    ASSERT_FALSE(offer.is_null()) << back.dump["windows"];
    EXPECT_EQ(offer["minutes"], 60);
    // The first offer was the same hour's income of the same workshop, paid by the Get button.
    const double income = offer["income"].get<double>();
    EXPECT_GT(income, 0);
    EXPECT_NEAR(back.dump["gold"].get<double>(),
                first.dump["gold"].get<double>() + income + back.dump["paid"].get<double>(), 1e-6);

    // A day behind the time of leaving: nothing is offered, and that time stays as it was.
    const Run setBack = Play("wait 2\n", origin - std::chrono::hours(24));
    EXPECT_TRUE(setBack.dump["offlineIncome"].is_null());
    EXPECT_FALSE(testsupport::Lists(setBack.dump["windows"], "IncomePanel"));
    const auto left = engine::ParseUniversalTime(setBack.dump["lastDate"].get<std::string>());
    ASSERT_TRUE(left);
    EXPECT_GT(*left, second);

    // Set right, half an hour after that time: half an hour, not a day and a half.
    const Run right = Play("wait 2\n", *left + std::chrono::minutes(30));
    ASSERT_FALSE(right.dump["offlineIncome"].is_null());
    EXPECT_EQ(right.dump["offlineIncome"]["minutes"], 30);
}

// The investor comes ten seconds in; a tap on him opens the offer, whose claim watches the local
// ad (five seconds) and pays the reward. Under the opening popup a visit comes and goes and leaves
// no button behind.
TEST_F(OffersRun, TheInvestorsClaimPaysItsRewardAndAVisitUnderThePopupLeavesNoButton) {
    const Run hidden = Play("wait 22\n", origin);
    EXPECT_EQ(hidden.dump["timeScale"], 0.0);
    EXPECT_FALSE(hidden.dump["investor"]["visiting"]);
    EXPECT_FALSE(testsupport::Lists(hidden.dump["hud"], "InvestorButton")) << hidden.dump["hud"];

    const Run claimed = Play(kOpen + "wait 10\ntap-world Investor\nwait 0.5\ntap-ui " + kWindows +
                                 "InvestorPanel/Content/ClaimButton\nwait 7\n",
                             After(origin, hidden, 60));
    const nlohmann::json& investor = claimed.dump["investor"];
    EXPECT_FALSE(investor["visiting"]);
    EXPECT_EQ(investor["currency"], "Gold");
    EXPECT_EQ(investor["rewardCount"], 1);
    EXPECT_NEAR(claimed.dump["gold"].get<double>(), 10 + investor["reward"].get<double>(), 1e-6);
    EXPECT_FALSE(testsupport::Lists(claimed.dump["windows"], "InvestorPanel"));
    EXPECT_FALSE(testsupport::Lists(claimed.dump["hud"], "InvestorButton"));
}

// The favourite product chosen and started from the HUD timer's window: the order board favours
// it; a restart resumes it, its end brings the cooldown and the cooldown's end the idle card.
TEST_F(OffersRun, TheFavouriteRunsItsMinuteAcrossARestartThenCoolsDown) {
    const std::string widget = kWindows + "ActiveSkillsPanel/Content/Widget/";
    const Run first =
        Play(kFirstOpen + kDagger + "tap-ui UIRoot/HUD/Main/ActiveSkillTimer/Button\nwait 0.5\ntap-ui " + widget +
                 "StartButton\nwait 0.5\ntap-ui " + kWindows +
                 "FavoriteProductPanel/Content/Cards/FavoriteProduct_Dagger\nwait 0.5\ntap-ui " + widget +
                 "StartButton\nwait 5\n",
             origin);
    const nlohmann::json& started = first.dump["favourite"];
    EXPECT_EQ(started["phase"], "Active");
    EXPECT_EQ(started["product"], "Dagger");
    EXPECT_EQ(started["bias"], "Dagger");
    EXPECT_NEAR(started["secondsLeft"].get<double>(), 55, 1);

    const engine::UtcSeconds restart = After(origin, first, 10);
    const Run resumed = Play("wait 1\n", restart);
    const nlohmann::json& again = resumed.dump["favourite"];
    EXPECT_EQ(again["phase"], "Active");
    EXPECT_EQ(again["bias"], "Dagger");
    EXPECT_NEAR(again["secondsLeft"].get<double>(), 55 - 10 - resumed.seconds, 2);

    const engine::UtcSeconds later = After(restart, resumed, 0);
    const Run cooling = Play("wait 50\n", later);
    EXPECT_EQ(cooling.dump["favourite"]["phase"], "Cooldown");
    EXPECT_EQ(cooling.dump["favourite"]["bias"], "None");
    EXPECT_EQ(cooling.dump["favourite"]["product"], "None");

    const Run idle = Play("wait 61\n", After(later, cooling, 0));
    EXPECT_EQ(idle.dump["favourite"]["phase"], "Idle");
}

}  // namespace
