#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace testsupport {

// A headless run of the game (seed 17) that plays the script, written into the folder, and hands back
// its dump: the last line of its output.
inline nlohmann::json PlayDump(const TempFolder& scripts, const std::string& script) {
    scripts.Write("play.txt", script);
    app::Options o;
    o.headless = true;
    o.seed = 17;
    o.dump = true;
    o.script = (scripts.Path() / "play.txt").string();
    std::ostringstream out, err;
    EXPECT_EQ(app::RunApplication(o, out, err), 0) << err.str();
    return LastDumpLine(out.str());
}

}  // namespace testsupport
