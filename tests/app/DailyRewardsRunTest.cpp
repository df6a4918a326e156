#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

const std::string kDays = "UIRoot/High/Meta/DailyRewardPanel/Content/Days/";
const std::string kOpen = "tap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.5\n";
const std::string kIntoArena = "tap-ui UIRoot/HUD/Main/MetaEnterButton/EnterButton\nwait 3.5\n";

// One install without the tutorial whose clock starts a minute before midnight (UTC, which is
// local time headless): the arena's daily reward panel played as a finger would.
class DailyRewardsRun : public ::testing::Test {
protected:
    json Play(const std::string& script, const char* clock) {
        return testsupport::PlayUntutoredAt(scripts, script, clock);
    }
    static bool HasButton(const json& dump, const std::string& path) {
        const json& buttons = dump["buttons"];
        return std::any_of(buttons.begin(), buttons.end(), [&](const json& b) { return b["path"] == path; });
    }
    static json States(const json& dump) { return dump["dailyRewards"]["states"]; }

    const testsupport::OwnDataFolder data{"daily-rewards-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(DailyRewardsRun, DayOneIsClaimedAndDayTwoUnlocksAtMidnight) {
    const std::string claimDayOne = "tap-ui " + kDays + "Day1/ClaimButton\nwait 0.5\n";
    const json first =
        Play(testsupport::kSkipFirstComic + kOpen + kIntoArena + claimDayOne, "2025-06-01 23:59:00Z");
    EXPECT_EQ(States(first), json({"Complete", "Progress", "None", "None", "None", "None", "None"}));
    EXPECT_EQ(first["dailyRewards"]["time"], "2025-06-02 00:00:00Z");
    EXPECT_FALSE(HasButton(first, kDays + "Day2/ClaimButton"));
    const int crystals = first["crystals"];

    // The same minute in a new install: day one claimed, and 90 s later day two is claimable.
    std::filesystem::remove_all(data.Path());
    const json midnight = Play(testsupport::kSkipFirstComic + kOpen + kIntoArena + claimDayOne + "wait 90\n",
                               "2025-06-01 23:59:00Z");
    EXPECT_EQ(States(midnight), json({"Complete", "Reward", "Progress", "None", "None", "None", "None"}));
    EXPECT_EQ(midnight["dailyRewards"]["time"], "2025-06-03 00:00:00Z");
    EXPECT_TRUE(HasButton(midnight, kDays + "Day2/ClaimButton"));
    EXPECT_EQ(midnight["crystals"], crystals);
}

// Three days on exactly one more day unlocks; a clock set back before the saved end of day
// unlocks none.
TEST_F(DailyRewardsRun, ThreeDaysOnUnlockOneDayAndAClockSetBackNone) {
    Play(testsupport::kSkipFirstComic + kOpen + kIntoArena + "tap-ui " + kDays +
             "Day1/ClaimButton\nwait 0.5\n",
         "2025-06-01 23:59:00Z");
    const json later = Play("wait 2\n", "2025-06-04 12:00:00Z");
    EXPECT_EQ(States(later), json({"Complete", "Reward", "Progress", "None", "None", "None", "None"}));
    EXPECT_EQ(later["dailyRewards"]["time"], "2025-06-05 00:00:00Z");
    EXPECT_NEAR(later["dailyRewards"]["secondsLeft"].get<double>(), 12 * 3600 - 2, 2);

    const json back = Play("wait 2\n", "2025-06-03 12:00:00Z");
    EXPECT_EQ(States(back), States(later));
    EXPECT_EQ(back["dailyRewards"]["time"], "2025-06-05 00:00:00Z");
}

}  // namespace
