/*
 * Tests the boost service without any UI: how running boosts multiply into the wallet, how ads
 * extend their time up to a cap, and how countdowns are rebuilt from the save. A boost exists
 * twice, as a saved multiplier with an end time and as a running ReverseTimer. Stepping the engine
 * moves both; time away moves the clock alone, and the saved end time then decides. Saved data
 * meant for the level's start must be written before the first call of Boosts().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "level/IncomeTestSupport.h"
#include "level/boosts/MoneyBoostService.h"
#include "level/wallet/WalletService.h"
#include "monetization/AdInterstitialManager.h"

using game::MoneyBoostType;

namespace {

constexpr game::TimeData kMinutes(int minutes) {
    return game::TimeData{.Days = 0, .Hours = 0, .Minutes = minutes};
}

// The boost service of a level on a clock that runs with the engine; time away from the game
// moves the clock without the engine.
class MoneyBoostServiceTest : public savetest::SaveFixture {
protected:
    MoneyBoostServiceTest() {
        auto owned = std::make_unique<incometest::FollowingClock>(
            engine, engine::WallTime(std::chrono::hours(480000)));
        // The engine takes ownership of the clock. The plain pointer is kept so that tests can
        // move the clock by itself, and it must not be used after the engine is gone.
        clock = owned.get();
        engine.SetWallClock(std::move(owned));
        level.Bind<engine::Engine>().FromInstance(engine);
        level.Bind<game::WalletService>();
        level.Bind<game::AdInterstitialManager>().FromInstance(manager);
        level.Bind<game::MoneyBoostService>()
            .Construct<game::WalletService, game::AdInterstitialManager, engine::Engine>();
    }

    // The level starts on the first call, not in the constructor, which gives a test time to write
    // boosts into the save before the service reads them.
    game::MoneyBoostService& Boosts() {
        if (!level.Started())
            level.Start();
        return level.Resolve<game::MoneyBoostService>();
    }
    float WalletMultiplier() { return level.Resolve<game::WalletService>().Multiplier; }
    static game::GeneralData& General() { return *game::SaveLoadService::Storage().GeneralData; }
    // A boost saved by an earlier run, ending that many seconds from now.
    void Save(MoneyBoostType type, float multiplier, double secondsLeft) {
        // SetDateTime writes the end time into this as text. A negative secondsLeft gives an end
        // already past, such as -30 for a boost that ran out between two runs.
        std::optional<std::string> end;
        game::DateTimeExtensions::SetDateTime(
            game::DateTimeExtensions::After(engine.WallClock(), secondsLeft), end);
        General().MoneyMultipliers.InsertOrAssign(type, game::MoneyBoostPersistentData{multiplier, end});
    }
    // Writes the skill straight into the save, with no notice to any service.
    void Own(game::SkillType skill, float value) {
        General().Skills.InsertOrAssign(skill, game::SkillPersistentData{.Level = 1, .Value = value});
    }
    // -1 means that no countdown exists, so a missing timer fails the comparison without a null
    // being read.
    double SecondsLeft(MoneyBoostType type) {
        const game::ReverseTimer* timer = Boosts().GetTimer(type);
        return timer ? timer->RemainingSeconds() : -1;
    }
    void Seconds(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0);
    }

    // The engine comes first because the clock, container and level rest on it, and ads precedes
    // the manager built on it.
    engine::Engine engine;
    incometest::FollowingClock* clock = nullptr;
    engine::Container container{engine};
    incometest::FakeRewardedAds ads;
    game::AdInterstitialManager manager{ads};
    engine::Context& level = container.CreateContext("Level");
};

TEST_F(MoneyBoostServiceTest, RunningBoostsMultiplyIntoTheWalletAndEachEndTakesItsFactorAway) {
    Boosts().AddBoost(MoneyBoostType::X5_Porfit_Boost, 5);
    Boosts().Boost(MoneyBoostType::X5_Porfit_Boost, kMinutes(7), 1);
    Boosts().TryBoost();
    // The factors multiply: 5 * 2 = 10.
    EXPECT_FLOAT_EQ(WalletMultiplier(), 10);
    std::vector<MoneyBoostType> completed;
    auto sub = Boosts().BoostCompleted().Subscribe([&](MoneyBoostType t) { completed.push_back(t); });

    // 301 seconds end the ad boost of 300 and leave the other 420 - 301 = 119, so the wallet falls
    // from 10 to 5.
    Seconds(5 * 60 + 1);
    EXPECT_FLOAT_EQ(WalletMultiplier(), 5);
    EXPECT_EQ(General().ADBoostProgress, 0);
    // 301 + 120 = 421 seconds, one past the 7 minutes of the second boost.
    Seconds(2 * 60);
    EXPECT_FLOAT_EQ(WalletMultiplier(), 1);
    EXPECT_EQ(completed,
              (std::vector<MoneyBoostType>{MoneyBoostType::Ad_Boosts, MoneyBoostType::X5_Porfit_Boost}));
    // A boost that has ended also leaves the save, so the next start does not find it again.
    EXPECT_TRUE(General().MoneyMultipliers.Empty());
}

TEST_F(MoneyBoostServiceTest, TheAdSkillsRaiseTheMultiplierTheMinutesAndTheCap) {
    // The base is a multiplier of 2 and 5 minutes. A skill scales its own value: 2 * 1.5 = 3, or 5
    // * 2 = 10 minutes. The cap is ten ads' worth of time, 10 * 300 = 3000 or 10 * 600 = 6000
    // seconds.
    const struct {
        float value, duration;  // 0: the skill is not owned
        float multiplier, minutes;
        double cap;
    } cases[] = {
        {0, 0, 2, 5, 3000},
        {1.5f, 0, 3, 5, 3000},
        {0, 2, 2, 10, 6000},
    };
    for (const auto& c : cases) {
        General().Skills.Clear();
        if (c.value > 0)
            Own(game::SkillType::Ad_Value, c.value);
        if (c.duration > 0)
            Own(game::SkillType::Ad_Duration, c.duration);
        // The level keeps running from the first case on and is told nothing of the new skills, so
        // these values must be worked out from the save when asked.
        EXPECT_FLOAT_EQ(Boosts().Multiplier(), c.multiplier);
        EXPECT_FLOAT_EQ(Boosts().Time(), c.minutes);
        EXPECT_DOUBLE_EQ(Boosts().CapSeconds(), c.cap);
    }
    // The last case still holds, so this ad gives 10 minutes at a multiplier of 2.
    Boosts().TryBoost();
    EXPECT_NEAR(SecondsLeft(MoneyBoostType::Ad_Boosts), 600, 1);
    // The multiplier is the one of the start: a later skill level changes no running boost.
    Own(game::SkillType::Ad_Value, 2);
    Boosts().TryBoost();
    EXPECT_FLOAT_EQ(General().MoneyMultipliers.Find(MoneyBoostType::Ad_Boosts)->Multiplier, 2);
}

TEST_F(MoneyBoostServiceTest, AnotherAdAddsItsMinutesUpToTheCapWhileLessThan91PercentIsLeft) {
    // Progress is the time left over the cap of 3000 seconds: 180 gives 0.06, 2720 about 0.907 and
    // 2880 gives 0.96. In the second row 2720 + 300 = 3020 is cut to 3000.
    const struct {
        double left;
        bool offered;
        double after;  // seconds left after one more ad
    } cases[] = {
        {3 * 60, true, 8 * 60},
        {45 * 60 + 20, true, 50 * 60},  // progress about 0.907, cut at the cap
        {48 * 60, false, 50 * 60},      // progress 0.96
    };
    // Starts the level first, so that the boosts saved below reach the service through
    // RestartTimers and not through its start.
    Boosts();
    for (const auto& c : cases) {
        Save(MoneyBoostType::Ad_Boosts, 2, c.left);
        // Replaces the countdown left by the previous case with one built from the end time just
        // saved.
        Boosts().RestartTimers();
        Seconds(1);  // the progress follows each whole second
        EXPECT_EQ(Boosts().CheckAds(), c.offered) << c.left;
        EXPECT_EQ(Boosts().IsProgressBlocked(), !c.offered) << c.left;
        // TryBoost adds time even when the offer is blocked. The 91 percent limit governs the
        // offer, while the cap limits the time: 2880 + 300 is cut to 3000.
        Boosts().TryBoost();
        EXPECT_NEAR(SecondsLeft(MoneyBoostType::Ad_Boosts), c.after, 1.5) << c.left;
    }
    ads.ready = false;
    EXPECT_FALSE(Boosts().CheckAds());
}

TEST_F(MoneyBoostServiceTest, TheAdBoostFollowsAWatchedAdOnly) {
    // An ad that was not watched to its end gives nothing and leaves the service able to ask for
    // another.
    Boosts().ShowReward();
    ads.Finish(false);
    EXPECT_FALSE(Boosts().HasBoost(MoneyBoostType::Ad_Boosts));
    Boosts().ShowReward();
    ads.Finish(true);
    EXPECT_TRUE(Boosts().HasBoost(MoneyBoostType::Ad_Boosts));
    EXPECT_FLOAT_EQ(WalletMultiplier(), 2);
    // Both requests were made under the same placement, the unrewarded one included.
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"boost_x2", "boost_x2"}));
}

TEST_F(MoneyBoostServiceTest, ASceneStartRebuildsSavedBoostsAndEndsThoseWhoseTimeHasPassed) {
    // Both saves and the stale progress come before the first Boosts() call, which starts the
    // level and reads them.
    Save(MoneyBoostType::Ad_Boosts, 2, -30);
    Save(MoneyBoostType::X2_Profit_Permanent_Boost, 2, 365000.0 * 86400);
    General().ADBoostProgress = 0.5f;
    Boosts();
    EXPECT_FALSE(Boosts().HasBoost(MoneyBoostType::Ad_Boosts));
    EXPECT_EQ(General().ADBoostProgress, 0);
    // The expired ad boost no longer counts, so the permanent one's 2 remains alone.
    EXPECT_FLOAT_EQ(WalletMultiplier(), 2);
    ASSERT_NE(Boosts().GetTimer(MoneyBoostType::X2_Profit_Permanent_Boost), nullptr);
    // Some time may have passed since the save, so the whole days left can already be one under
    // 365000.
    EXPECT_GE(Boosts().GetTimer(MoneyBoostType::X2_Profit_Permanent_Boost)->Days(), 364999);
}

TEST_F(MoneyBoostServiceTest, BackFromTheBackgroundTheCountdownsFollowTheSavedEndTimes) {
    Boosts().TryBoost();
    Seconds(10);
    // 300 seconds less 10 played and 200 away leave 90. The countdown itself has seen just the 10
    // until the return makes it look at the saved end time.
    clock->Away(200);  // the engine stood still meanwhile
    engine.ReturnFromBackground();
    EXPECT_NEAR(SecondsLeft(MoneyBoostType::Ad_Boosts), 90, 1.5);

    // An ad while the countdown lags sells from the saved end time, not the countdown's.
    clock->Away(50);
    // The countdown still reads about 90, but the saved end is 40 seconds away. The ad must give
    // 40 + 300 = 340, where the countdown's value would give 390.
    Boosts().TryBoost();
    EXPECT_NEAR(SecondsLeft(MoneyBoostType::Ad_Boosts), 40 + 300, 1.5);

    // 400 seconds is more than the 340 left, so the boost ends on the return with no engine step
    // in between.
    clock->Away(400);
    engine.ReturnFromBackground();
    EXPECT_FALSE(Boosts().HasBoost(MoneyBoostType::Ad_Boosts));
    EXPECT_FLOAT_EQ(WalletMultiplier(), 1);
}

TEST_F(MoneyBoostServiceTest, StartingATypeThatIsCountingMakesNoSecondCountdown) {
    Boosts().AddBoost(MoneyBoostType::X2_Profit_Boost, 2);
    Boosts().Boost(MoneyBoostType::X2_Profit_Boost, kMinutes(20), 1);
    // The repeated call is ignored while the type is counting. About 1199 seconds are left after
    // the step below, where adding its 20 minutes would leave 2399.
    Boosts().Boost(MoneyBoostType::X2_Profit_Boost, kMinutes(20), 1);
    Seconds(1);
    EXPECT_EQ(engine.FindObjectsOfType<game::ReverseTimer>().size(), 1u);
    // The end time given first stays.
    EXPECT_NEAR(SecondsLeft(MoneyBoostType::X2_Profit_Boost), 20 * 60 - 1, 1.5);
    // AddBoost keeps the saved multiplier.
    Boosts().AddBoost(MoneyBoostType::X2_Profit_Boost, 9);
    // The second AddBoost asked for 9, but the type is already saved with 2.
    EXPECT_FLOAT_EQ(Boosts().GetMultipliers(), 2);
}

}  // namespace
