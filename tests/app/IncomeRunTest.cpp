#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "engine/data/UniversalTime.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

const std::string kBottom = "UIRoot/HUD/Main/Bottom/";
const std::string kWindows = "UIRoot/Normal/Main/";

// Headless runs of one install, each starting its wall clock where the test says.
class IncomeRun : public ::testing::Test {
protected:
    using Run = testsupport::PlayedRun;

    Run Play(const std::string& script, engine::UtcSeconds clockStart) {
        return testsupport::PlayTimed(scripts, script, [&](app::Options& o) { o.clockStart = clockStart; });
    }
    static engine::UtcSeconds After(engine::UtcSeconds start, double seconds) {
        return start + std::chrono::seconds(static_cast<int64_t>(std::ceil(seconds)));
    }
    static const nlohmann::json* Boost(const nlohmann::json& dump, const std::string& type) {
        for (const auto& boost : dump["boosts"])
            if (boost["type"] == type)
                return &boost;
        return nullptr;
    }
    static bool HasWindow(const nlohmann::json& dump, const std::string& id) {
        return testsupport::Lists(dump["windows"], id);
    }

    const testsupport::OwnDataFolder data{"income-run"};
    const testsupport::TempFolder scripts;
    const engine::UtcSeconds origin = *engine::ParseUniversalTime("2030-01-01 12:00:00Z");
};

// The first level played as a finger would: the popup, the dagger workshop and a minute of trade,
// then a menu upgrade from the upgrade window, the free first skill and the boost ad; later starts
// keep the boost while its time lasts.
TEST_F(IncomeRun, AnUpgradeASkillAndTheAdBoostAreBoughtAndTheBoostOutlivesAShortAbsence) {
    const std::string open =
        std::string(testsupport::kSkipFirstComic) + "tap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.2\n";
    const std::string dagger = "tap-world Spot_Dagger\nwait 0.2\ntap-ui " + kWindows +
                               "BuyWorkshopPanel/Button\nwait 0.5\n"
                               "tap-world SlotCrate\nwait 60\n";
    const std::string upgrade = "tap-ui " + kBottom + "UpgradesButton\nwait 0.5\ntap-ui " + kWindows +
                                "UpgradePanel/Content/Cards/Upgrade_0/Button\nwait 0.5\ntap-ui " + kWindows +
                                "UpgradePanel/Content/CloseButton\nwait 0.5\n";
    const std::string skill = "tap-ui " + kBottom + "SkillsButton\nwait 0.5\ntap-ui " + kWindows +
                              "SkillPanel/Content/Bottom/UnlockButton\nwait 0.5\ntap-ui " + kWindows +
                              "SkillPanel/Content/CloseButton\nwait 0.5\n";
    // The local ad runs its five seconds, then pays.
    const std::string boost = "tap-ui " + kBottom +
                              "AdBoostButton\nwait 7\n"
                              "tap-ui UIRoot/HUD/Main/Top/MoneyMultiplier/Content\nwait 0.5\n";
    const Run first = Play(open + dagger + upgrade + skill + boost, origin);
    const nlohmann::json& d = first.dump;

    ASSERT_EQ(d["upgrades"].size(), 8u);
    EXPECT_EQ(d["upgrades"][0]["name"], "+1 Customer");
    EXPECT_TRUE(d["upgrades"][0]["bought"]);
    EXPECT_FALSE(d["upgrades"][1]["bought"]);
    EXPECT_EQ(d["upgradeData"]["clientsCount"], 2);
    EXPECT_EQ(d["customers"], 2);
    // The start's 10 gold and what the shop earned, less the dagger workshop and the upgrade.
    EXPECT_NEAR(d["gold"].get<double>(),
                10 + d["paid"].get<double>() - 10 - d["upgrades"][0]["price"].get<double>(), 1e-6);
    EXPECT_EQ(d["skills"], nlohmann::json::parse(R"([{"type": "Kind_Heart", "level": 1, "value": 10.0}])"));
    EXPECT_EQ(d["crystals"], 0);
    EXPECT_TRUE(HasWindow(d, "MoneyBoostPanel"));
    const nlohmann::json* ad = Boost(d, "Ad_Boosts");
    ASSERT_NE(ad, nullptr) << d["boosts"];
    EXPECT_EQ((*ad)["multiplier"], 2.0);
    EXPECT_EQ(d["multiplier"], 2.0);
    const double left = (*ad)["secondsLeft"].get<double>();
    EXPECT_GT(left, 290);

    // Two minutes after the quit the boost runs on from its saved end time.
    const engine::UtcSeconds back = After(origin, first.seconds + 120);
    const Run second = Play("wait 1\n", back);
    ad = Boost(second.dump, "Ad_Boosts");
    ASSERT_NE(ad, nullptr) << second.dump["boosts"];
    EXPECT_NEAR((*ad)["secondsLeft"].get<double>(), left - 120 - second.seconds, 3);
    EXPECT_EQ(second.dump["multiplier"], 2.0);

    // Two hours after that it has ended.
    const Run third = Play("wait 1\n", After(back, second.seconds + 7200));
    EXPECT_EQ(third.dump["boosts"], nlohmann::json::array());
    EXPECT_EQ(third.dump["multiplier"], 1.0);
    EXPECT_EQ(third.dump["adBoostProgress"], 0.0);
    // Skills and bought upgrades stay.
    EXPECT_EQ(third.dump["skills"].size(), 1u);
    EXPECT_TRUE(third.dump["upgrades"][0]["bought"]);
}

}  // namespace
