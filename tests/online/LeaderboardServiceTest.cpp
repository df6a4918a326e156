/*
 * Plays a league week through LeaderboardService: tasks are counted and claimed, shields reach the
 * weekly target, last week's rank is paid, and the countdown to the week's end runs out. StartAt
 * picks the player's level and starts the services, Stored sets the week's tasks, and Record and
 * Wallet give the state the service works on. Progress arrives through the static
 * LeaderboardTaskEvents hub, so a test raises an event there and then reads the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/RandomBytes.h"
#include "engine/net/HttpClient.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "online/OnlineFakes.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "online/leaderboard/LeaderboardTaskService.h"
#include "progression/ProgressionTestSupport.h"
#include "online/LeagueFixture.h"
#include "support/LogCapture.h"

namespace {

using leaguetest::LeaderboardServiceTest;

using game::LeaderboardTaskPersistentData;
using game::SubtaskState;
using game::SubTaskId;

TEST_F(LeaderboardServiceTest, BelowTheFourthLevelNothingListensAndNoCountdownRuns) {
    StartAt(3);
    // The fields are the day with Monday as 0, the index in that day's table, the value and the
    // state.
    Stored({{0, 0, 0, SubtaskState::Progress}});
    game::LeaderboardTaskEvents::UpdateTask(SubTaskId::CraftingItems, 1);
    EXPECT_FALSE(service->Active());
    EXPECT_FALSE(tasks->Listening());
    EXPECT_EQ(Record().score, 0);
    EXPECT_EQ(Record().tasksInfo[0].value, 0);
    EXPECT_EQ(service->ReverseTimer(), nullptr);
}

// One raise of the hub on a stored week; each case starts from the same tasks.
TEST_F(LeaderboardServiceTest, TheCountingTable) {
    StartAt(4);
    ASSERT_TRUE(service->ReverseTimer()) << "the countdown runs once the backend has started";
    const struct {
        const char* what;
        SubTaskId kind;
        double score;
        std::vector<int> values;  // of the stored tasks below, in order
        // Checked as far as the list goes; an empty one leaves the states unchecked.
        std::vector<SubtaskState> states;
        double addedScore;
    } cases[] = {
        {"a product counts on every stored day and adds 1", SubTaskId::CraftingItems, 1, {1, 5, 5, 0, 1, 0}, {}, 1},
        {"a served customer counts and adds nothing", SubTaskId::ServiceCustomer, 0, {0, 5, 5, 1, 0, 0}, {}, 0},
        {"a kind no task has", SubTaskId::SellProduct, 0, {0, 5, 5, 0, 0, 0}, {}, 0},
        {"a kill adds its score and finishes Wednesday's kill task", SubTaskId::KillEnemies, 100, {0, 5, 5, 0, 0, 5},
         {SubtaskState::Progress, SubtaskState::Reward, SubtaskState::Complete, SubtaskState::None,
          SubtaskState::Progress, SubtaskState::Reward},
         100},
    };
    // In the crafting row the open tasks of Monday and Tuesday go from 0 to 1, while the two
    // finished ones stay at 5 and customers and kills are untouched. The score goes up once, from
    // 10 to 11, though two tasks moved.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Monday crafting, Monday crafting done, Monday crafting claimed, Monday customers, Tuesday
        // crafting, Wednesday kills at 4 of 5.
        Stored({{0, 0, 0, SubtaskState::Progress},
                {0, 0, 5, SubtaskState::Reward},
                {0, 0, 5, SubtaskState::Complete},
                {0, 1, 0, SubtaskState::None},
                {1, 0, 0, SubtaskState::Progress},
                {2, 1, 4, SubtaskState::Progress}});
        Record().score = 10;
        Wallet().SetCurrentShields(10);
        game::LeaderboardTaskEvents::UpdateTask(c.kind, c.score);
        std::vector<int> values;
        for (const auto& t : Record().tasksInfo)
            values.push_back(t.value);
        std::vector<int> expected = c.values;
        // Wednesday's kill task starts at 4, but the rows that do not touch it write 0 in its
        // place. The kill row already holds the real result, 5.
        if (c.kind != SubTaskId::KillEnemies)
            expected[5] = 4;
        EXPECT_EQ(values, expected);
        for (size_t i = 0; i < c.states.size(); ++i)
            EXPECT_EQ(Record().tasksInfo[i].state, c.states[i]) << i;
        EXPECT_EQ(Record().score, 10 + c.addedScore);
    }
    testsupport::LogCapture log;
    Stored({});
    game::LeaderboardTaskEvents::UpdateTask(SubTaskId::CraftingItems, 1);
    EXPECT_TRUE(log.Contains("No tasks found"));
}

TEST_F(LeaderboardServiceTest, AClaimMarksTheClaimedTaskAndPaysOnce) {
    StartAt(4);
    Stored({{0, 0, 5, SubtaskState::Reward}, {1, 0, 5, SubtaskState::Reward}, {2, 0, 5, SubtaskState::Reward}});
    const int64_t crystals = Wallet().CurrentCrystal();
    EXPECT_TRUE(service->HasLeagueReward());
    EXPECT_TRUE(service->DayHasReward(2));
    // A copy taken before the claim, so it still says Reward on the second call. That call must
    // pay nothing, so the stored state has to decide and not the one passed in.
    const LeaderboardTaskPersistentData wednesday = Record().tasksInfo[2];
    service->GetReward(wednesday);
    service->GetReward(wednesday);
    EXPECT_EQ(Wallet().CurrentCrystal(), crystals + 5) << "Crafting items pays 5 crystals, the second tap nothing";
    EXPECT_EQ(Record().tasksInfo[2].state, SubtaskState::Complete);
    EXPECT_EQ(Record().tasksInfo[0].state, SubtaskState::Reward) << "Monday's task stays claimable";
    EXPECT_FALSE(service->DayHasReward(2));
    // Tuesday's stored task has index 0, so this one, with index 1, matches no stored task and is
    // in Progress besides. The claimable task of the same day must not be touched.
    service->GetReward(LeaderboardTaskPersistentData{1, 1, 0, SubtaskState::Progress});
    EXPECT_EQ(Record().tasksInfo[1].state, SubtaskState::Reward) << "a task not in Reward pays nothing";
}

TEST_F(LeaderboardServiceTest, TheRankRewardTable) {
    StartAt(4);
    const auto bands = service->GetDataLeaderboard().LeaguesData[0].PlaceRewardData;
    // Places are grouped into bands: 3 falls into the second and 11 into the fourth, while 51 is
    // past the last.
    EXPECT_EQ(service->GetRewardsForRank(3, 0), bands[1].DataRewards);
    EXPECT_EQ(service->GetRewardsForRank(11, 0), bands[3].DataRewards);
    EXPECT_TRUE(service->GetRewardsForRank(51, 0).empty());
    const struct {
        const char* what;
        int prevRank;
        int prevLeague;
        bool paid;
    } cases[] = {
        {"place 30 pays the last band", 30, 0, true},
        {"place 51 pays nothing and keeps the flag", 51, 0, false},
        {"an unknown previous league pays nothing", 30, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Record().claimRankReward = true;
        Record().prevRank = c.prevRank;
        Record().prevLeagueIndex = c.prevLeague;
        const int64_t ingots = Wallet().CurrentIngots();
        // A payout here is 2 ingots and clears the flag, which makes the second call return false.
        // An unpaid row keeps the flag, and its second call pays nothing for the same reason as
        // the first.
        EXPECT_EQ(service->ApplyRankRewards(), c.paid);
        EXPECT_EQ(Wallet().CurrentIngots(), ingots + (c.paid ? 2 : 0));
        EXPECT_EQ(Record().claimRankReward, !c.paid);
        EXPECT_EQ(service->ApplyRankRewards(), false) << "once";
    }
}

TEST_F(LeaderboardServiceTest, TheWeeklyTargetIsReachedOnceAndClaimedOnce) {
    StartAt(4);
    Stored({});
    EXPECT_EQ(Record().scoreRewardState, 0);
    // One below the target of 3000. The state goes from 0, not reached, to 1, claimable, and to 2,
    // claimed; further shields leave 1 and 2 as they are.
    Wallet().SetCurrentShields(2999);
    EXPECT_EQ(Record().scoreRewardState, 0);
    const game::DataItem* item = service->WeeklyRewardItem();
    ASSERT_TRUE(item);
    service->GetWeeklyReward(*item);
    EXPECT_EQ(Record().scoreRewardState, 0) << "no claim before the target";
    Wallet().SetCurrentShields(3000);
    EXPECT_EQ(Record().scoreRewardState, 1);
    EXPECT_FALSE(service->HasLeagueReward()) << "the target alone is no badge";
    Wallet().SetCurrentShields(3500);
    EXPECT_EQ(Record().scoreRewardState, 1);
    const size_t owned = Owned(item->Type);
    service->GetWeeklyReward(*item);
    service->GetWeeklyReward(*item);
    EXPECT_EQ(Owned(item->Type), owned + 1);
    EXPECT_EQ(Record().scoreRewardState, 2);
    Wallet().SetCurrentShields(4000);
    EXPECT_EQ(Record().scoreRewardState, 2);
    Record().scoreRewardIndex = 99;
    EXPECT_EQ(service->WeeklyRewardItem(), nullptr) << "an unknown target shows no item";
}

TEST_F(LeaderboardServiceTest, TheRankIsTheOwnRowOrOneBehindTheList) {
    StartAt(4);
    firebase->LeaderboardService().SetAllPlayers(std::vector<game::LeaderboardEntry>{});
    // Without an own row the rank is the list's size plus one: 1 for an empty list, 51 for 50
    // rows. An own row at position 7 gives rank 8.
    EXPECT_EQ(service->GetRank(), 1);
    std::vector<game::LeaderboardEntry> rows(50);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Leaderboard.userId = "p" + std::to_string(i);
    firebase->LeaderboardService().SetAllPlayers(rows);
    EXPECT_EQ(service->GetRank(), 51);
    rows[7].Leaderboard.userId = "me";
    firebase->LeaderboardService().SetAllPlayers(rows);
    EXPECT_EQ(service->GetRank(), 8);
    Record().leagueIndex = 7;
    testsupport::LogCapture log;
    // An index outside the leagues falls back to the first league and logs it, so the caller still
    // gets data to show.
    EXPECT_EQ(service->CurrentLeagueData(), &service->GetDataLeaderboard().LeaguesData[0]);
    EXPECT_TRUE(log.Contains("no league 7"));
}

}  // namespace

// The early upload before the week's end, for a countdown that starts 300 s or 301 s before it.
class LeaderboardCountdownTest : public LeaderboardServiceTest,
                                 public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LeaderboardCountdownTest, AnEarlyUploadComesOnlyWhenMoreThan300SecondsWereLeft) {
    // Midnight is one tick after the week's end, so the two starts leave just under 300 s and just
    // under 301 s. The second alone is over the 300 s mark.
    const auto [secondsLeft, uploads] = GetParam();
    // The week ends at Sunday 23:59:59.9999999 UTC.
    wallClock->Set(engine::WallTime(std::chrono::sys_days(std::chrono::year(2027) / 1 / 4)) -
                   std::chrono::seconds(secondsLeft));
    StartAt(4);
    // Taken after the start, so that reads made while starting do not count as the early upload.
    const int reads = backend.database.reads;
    // Both runs stop with 200 s left, after 100 or 101 s. The further 250 s then pass the week's
    // end by 50 s.
    Seconds(static_cast<double>(secondsLeft) - 200);
    EXPECT_EQ(backend.database.reads - reads, uploads);
    Seconds(250);
    EXPECT_EQ(service->ReverseTimer(), nullptr) << "the countdown has ended";
}

INSTANTIATE_TEST_SUITE_P(Starts, LeaderboardCountdownTest, ::testing::Values(std::pair{300, 0}, std::pair{301, 1}));
