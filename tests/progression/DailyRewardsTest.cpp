/*
 * Drives the daily reward service over a saved seven-day record with a wall clock the tests
 * control. Arena() destroys the current service and runs Init on a new one, while the record
 * behind Saved() outlives both, so a second Arena() plays a return visit. Pass() moves the wall
 * clock and the engine frames together to carry play over midnight. The reset flags are static, so
 * the fixture clears them at both ends. Tests set the clock or edit the record before calling
 * Arena(), because Init settles the states, the saved end of day and the countdown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/data/UniversalTime.h"
#include "infrastructure/bootstrap/DailyResetFlags.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/daily/DailyRewardService.h"

namespace {

using game::SubtaskState;
using namespace std::chrono;

// One-letter names keep a whole week on one line: index 0 of a state list is day one.
constexpr SubtaskState R = SubtaskState::Reward;
constexpr SubtaskState P = SubtaskState::Progress;
constexpr SubtaskState N = SubtaskState::None;
constexpr SubtaskState C = SubtaskState::Complete;

// The arena's daily rewards over the game's seven-day record; the wall clock moves with the frames.
class DailyRewardsTest : public progressiontest::ProgressionFixture {
protected:
    DailyRewardsTest() {
        game::DailyResetFlags::Reset();
        Start();
        // One minute before midnight UTC, so a first countdown runs 60 seconds and Pass(61) ends
        // just inside the next day.
        wallClock->Set(At("2025-06-01 23:59:00Z"));
    }
    ~DailyRewardsTest() override { game::DailyResetFlags::Reset(); }

    static engine::WallTime At(const char* text) {
        // The parse result is dereferenced unchecked, so the text must be a valid time.
        return engine::WallTime(*engine::ParseUniversalTime(text));
    }

    // A new arena start: the old service goes with its countdown.
    game::DailyRewardService& Arena() {
        // Assigning the new service directly would construct it while the old one still lived.
        // References from an earlier Arena() dangle after this.
        service.reset();
        service = std::make_unique<game::DailyRewardService>(Rewards(), engine, nullptr, &store);
        service->Init();
        return *service;
    }
    // Seconds of play, one frame each, the wall clock following.
    void Pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so code run in that frame already reads the new
            // second.
            wallClock->Advance(milliseconds(1000));
            engine.Step(1.0);
        }
    }
    static game::DailyRewardPersistentData& Saved() { return General().DailyRewardPersistentData; }
    // Returns a copy, a snapshot of the states; edits have to go through Saved().
    static std::vector<SubtaskState> States() { return Saved().States; }

    std::unique_ptr<game::DailyRewardService> service;
};

TEST_F(DailyRewardsTest, AFirstStartOffersDayOneAndCountsDownToMidnight) {
    game::DailyRewardService& daily = Arena();
    EXPECT_EQ(States(), (std::vector<SubtaskState>{R, P, N, N, N, N, N}));
    EXPECT_EQ(Saved().Time, "2025-06-02 00:00:00Z");
    EXPECT_FALSE(Saved().FirstTime);
    ASSERT_TRUE(daily.ReverseTimer());
    EXPECT_FLOAT_EQ(daily.ReverseTimer()->RemainingSeconds(), 60);
    EXPECT_EQ(daily.GetState(0), game::ButtonStateType::Active);
    EXPECT_EQ(daily.GetState(1), game::ButtonStateType::Inactive);
    EXPECT_EQ(daily.GetState(2), game::ButtonStateType::Stop);

    const int crystals = Wallet().CurrentCrystal();
    // Claiming turns R into C and pays day one's 5 crystals; day two stays P, since midnight, not
    // the claim, unlocks it.
    daily.TryGetReward();
    EXPECT_EQ(Wallet().CurrentCrystal(), crystals + 5);
    EXPECT_EQ(States(), (std::vector<SubtaskState>{C, P, N, N, N, N, N}));
    EXPECT_EQ(daily.GetState(0), game::ButtonStateType::None);
    EXPECT_FALSE(daily.HasReward());
}

TEST_F(DailyRewardsTest, MidnightInPlayUnlocksTheNextDayAndRaisesTheTicketReset) {
    game::DailyRewardService& daily = Arena();
    daily.TryGetReward();
    int completed = 0;
    auto sub = daily.Completed.Subscribe([&] { ++completed; });
    // 23:59:00 plus 59 seconds is still the old day; the two further seconds below reach 00:00:01.
    Pass(59);
    EXPECT_EQ(States()[1], P);
    EXPECT_FALSE(game::DailyResetFlags::Contains(game::DailyResetType::MetaBossTickets));
    Pass(2);
    EXPECT_EQ(States(), (std::vector<SubtaskState>{C, R, P, N, N, N, N}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(game::DailyResetFlags::Contains(game::DailyResetType::MetaBossTickets));
    EXPECT_EQ(Saved().Time, "2025-06-03 00:00:00Z");
    ASSERT_TRUE(daily.ReverseTimer());
    // At 00:00:01 a full day less one second remains; the tolerance allows for the frame in which
    // the new countdown began.
    EXPECT_NEAR(daily.ReverseTimer()->RemainingSeconds(), 86400 - 1, 1);
}

// However long the player stays away, one start unlocks one day; two days left unclaimed are
// claimed by one tap.
TEST_F(DailyRewardsTest, ThreeDaysAwayUnlockOneDayAndOneTapClaimsEveryUnlockedDay) {
    Arena();
    // The first start saved 2025-06-02 00:00 as the end of day. That is long past now, so day two
    // opens, and the new end lies 14 hours ahead.
    wallClock->Set(At("2025-06-04 10:00:00Z"));
    game::DailyRewardService& back = Arena();
    EXPECT_EQ(States(), (std::vector<SubtaskState>{R, R, P, N, N, N, N}));
    EXPECT_EQ(Saved().Time, "2025-06-05 00:00:00Z");
    ASSERT_TRUE(back.ReverseTimer());
    EXPECT_FLOAT_EQ(back.ReverseTimer()->RemainingSeconds(), 14 * 3600);

    const int crystals = Wallet().CurrentCrystal();
    const int ingots = Wallet().CurrentIngots();
    back.TryGetReward();
    EXPECT_EQ(Wallet().CurrentCrystal(), crystals + 5);
    EXPECT_EQ(Wallet().CurrentIngots(), ingots + 2);
    EXPECT_EQ(States(), (std::vector<SubtaskState>{C, C, P, N, N, N, N}));
}

TEST_F(DailyRewardsTest, AFinishedCycleRestartsLockedUntilMidnight) {
    Arena();
    // With all seven days claimed, the next start begins a new cycle. Day one comes back as P, not
    // R, so the restart itself gives nothing to claim.
    Saved().States.assign(7, C);
    game::DailyRewardService& again = Arena();
    EXPECT_EQ(States(), (std::vector<SubtaskState>{P, N, N, N, N, N, N}));
    EXPECT_FALSE(again.HasReward());
    Pass(61);
    EXPECT_EQ(States(), (std::vector<SubtaskState>{R, P, N, N, N, N, N}));
}

// A clock set back keeps the saved end of day: nothing unlocks before it.
TEST_F(DailyRewardsTest, AClockSetBackUnlocksNothingBeforeTheSavedEndOfDay) {
    Arena();
    // From here to the saved end, 2025-06-02 00:00, is 12 + 24 + 24 = 60 hours, which the
    // countdown must show.
    wallClock->Set(At("2025-05-30 12:00:00Z"));
    game::DailyRewardService& back = Arena();
    EXPECT_EQ(States(), (std::vector<SubtaskState>{R, P, N, N, N, N, N}));
    EXPECT_EQ(Saved().Time, "2025-06-02 00:00:00Z");
    ASSERT_TRUE(back.ReverseTimer());
    EXPECT_FLOAT_EQ(back.ReverseTimer()->RemainingSeconds(), 60 * 3600);
}

TEST_F(DailyRewardsTest, BeforeTheGuideStepNothingStarts) {
    game::GameBootstrap::EnableTutorial = true;
    game::DailyRewardService& daily = Arena();
    EXPECT_TRUE(States().empty());
    EXPECT_TRUE(Saved().Time.empty());
    EXPECT_FALSE(daily.ReverseTimer());
    // Two minutes from 23:59:00 cross midnight, yet without a countdown nothing raises the flag.
    Pass(120);
    EXPECT_FALSE(game::DailyResetFlags::Contains(game::DailyResetType::MetaBossTickets));

    // The guide step is read at Init, so a new Arena() is needed before the first start takes
    // place.
    General().CompleteGuideSteps.push_back(game::TutorialType::ShowRenovateWidget);
    Arena();
    EXPECT_EQ(States(), (std::vector<SubtaskState>{R, P, N, N, N, N, N}));
}

// The days grew after the states were filled: the days without a state read as locked and claim
// nothing.
TEST_F(DailyRewardsTest, ADayWithoutASavedStateIsLocked) {
    // FirstTime is off and the saved end is still ahead, so Init neither refills the list nor
    // unlocks a day.
    Saved().FirstTime = false;
    Saved().Time = "2025-06-02 00:00:00Z";
    Saved().States = {C, R};
    game::DailyRewardService& daily = Arena();
    EXPECT_EQ(States(), (std::vector<SubtaskState>{C, R}));
    EXPECT_EQ(daily.GetState(1), game::ButtonStateType::Active);
    EXPECT_EQ(daily.GetState(5), game::ButtonStateType::Stop);
    const int crystals = Wallet().CurrentCrystal();
    const int ingots = Wallet().CurrentIngots();
    daily.TryGetReward();
    EXPECT_EQ(Wallet().CurrentIngots(), ingots + 2);
    EXPECT_EQ(Wallet().CurrentCrystal(), crystals);
    EXPECT_EQ(States(), (std::vector<SubtaskState>{C, C}));
}

// A local clock whose offset changes at a given moment.
class ShiftingClock : public engine::IWallClock {
public:
    ShiftingClock(engine::WallTime now, engine::WallTime change, int64_t before, int64_t after)
        : now_(now), change_(change), before_(before), after_(after) {}
    engine::WallTime UtcNow() const override { return now_; }
    // The change moment itself already has the new offset, because the comparison is strict.
    int64_t LocalOffsetSeconds(engine::WallTime at) const override { return at < change_ ? before_ : after_; }

private:
    engine::WallTime now_, change_;
    int64_t before_, after_;
};

// Clocks go back an hour between noon and midnight: the day ends at local midnight after the change.
TEST_F(DailyRewardsTest, MidnightAcrossADaylightSavingChange) {
    // 16:00Z is noon at four hours behind UTC. The next local midnight falls after the change, at
    // five hours behind, so it is 05:00Z and 13 hours away; the old offset would give 04:00Z and
    // 12 hours.
    engine.SetWallClock(std::make_unique<ShiftingClock>(At("2025-11-01 16:00:00Z"),
                                                        At("2025-11-01 18:00:00Z"), -4 * 3600, -5 * 3600));
    game::DailyRewardService& daily = Arena();
    EXPECT_EQ(Saved().Time, "2025-11-02 05:00:00Z");
    ASSERT_TRUE(daily.ReverseTimer());
    EXPECT_FLOAT_EQ(daily.ReverseTimer()->RemainingSeconds(), 13 * 3600);
}

}  // namespace
