/*
 * Launches the game from short scripts and reads the state dumped at the end of each run, to check
 * when the first comic shows and when it can be skipped. The runs share one data folder: Fresh
 * empties it for a first launch, while a direct PlayDump starts on what the run before left there.
 */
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

const std::string kSkip = "ComicPanel/Panel/SkipButton";

// A fresh install's first launch: the first comic over the opening popup.
class ComicRun : public ::testing::Test {
protected:
    json Fresh(const std::string& script) {
        std::filesystem::remove_all(data.Path());
        return testsupport::PlayDump(scripts, script);
    }
    static bool HasButton(const json& dump, const std::string& path) {
        const json& buttons = dump["buttons"];
        return std::any_of(buttons.begin(), buttons.end(), [&](const json& b) { return b["path"] == path; });
    }

    const testsupport::OwnDataFolder data{"comic-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(ComicRun, TheFirstComicPlaysOverThePopupAndSkipHidesItAfterTwoSeconds) {
    const json starting = Fresh("wait 1.5\n");
    // A braced list of pairs led by strings becomes a JSON object, so both members are compared at
    // once.
    EXPECT_EQ(starting["comic"], json({{"showing", true}, {"number", 0}}));
    const json& windows = starting["windows"];
    EXPECT_NE(std::find(windows.begin(), windows.end(), "OpenPopup"), windows.end())
        << "the popup waits under it";
    EXPECT_FALSE(HasButton(starting, kSkip)) << "no skipping in the first 2 s";
    EXPECT_TRUE(HasButton(starting, "ComicPanel/Panel/ContinueButton"));

    const json skipped = Fresh(std::string(testsupport::kSkipFirstComic) +
                               "tap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.5\n");
    EXPECT_EQ(skipped["comic"]["showing"], false);
    EXPECT_EQ(skipped["state"], "GameLoopState");

    // A second launch of the install shows no comic.
    const json again = testsupport::PlayDump(scripts, "wait 1.5\n");
    // The skipped run's folder must still be in place here. With no comic showing, the number is
    // present as JSON null, not left out.
    EXPECT_EQ(again["comic"], json({{"showing", false}, {"number", nullptr}}));
}

}  // namespace
