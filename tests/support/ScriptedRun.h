#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "engine/data/UniversalTime.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/save/SaveLoadService.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace testsupport {

struct PlayedRun {
    nlohmann::json dump;
    double seconds = 0;  // of the clock, when the run ended
};

// A fresh save plays the first comic over the opening popup; its skip button shows 2 s into it.
inline constexpr const char* kSkipFirstComic = "wait 3\ntap-ui ComicPanel/Panel/SkipButton\nwait 0.5\n";

// A headless run of the game (seed 17) that plays the script, written into the folder, with the
// options `more` sets; its dump (the last line of its output) and the clock's last whole second.
inline PlayedRun PlayTimed(const TempFolder& scripts, const std::string& script,
                           const std::function<void(app::Options&)>& more = {}) {
    scripts.Write("play.txt", script);
    app::Options o;
    o.headless = true;
    o.seed = 17;
    o.dump = true;
    o.script = (scripts.Path() / "play.txt").string();
    if (more)
        more(o);
    std::ostringstream out, err;
    EXPECT_EQ(app::RunApplication(o, out, err), 0) << err.str();
    const std::string text = out.str();
    PlayedRun run;
    run.dump = LastDumpLine(text);
    // The last status line: "t=73.00s ...".
    const size_t status = text.rfind("\nt=");
    run.seconds = status == std::string::npos ? 0 : std::stod(text.substr(status + 3));
    return run;
}

// A run without the tutorial whose wall clock starts at the moment ("yyyy-MM-dd HH:mm:ssZ"); its
// dump. The save records are reset after it, as a new process would find them.
inline nlohmann::json PlayUntutoredAt(const TempFolder& scripts, const std::string& script, const char* clock) {
    const nlohmann::json dump = PlayTimed(scripts, script, [clock](app::Options& o) {
                                    o.noTutorial = true;
                                    o.clockStart = *engine::ParseUniversalTime(clock);
                                }).dump;
    game::GameBootstrap::EnableTutorial = false;
    game::SaveLoadService::ResetStorage();
    return dump;
}

// The same run's dump alone.
inline nlohmann::json PlayDump(const TempFolder& scripts, const std::string& script) {
    return PlayTimed(scripts, script).dump;
}

}  // namespace testsupport
