#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/data/UniversalTime.h"

namespace app {

struct Options {
    bool checkResources = false;  // the check-resources command
    std::string resourcesRoot;    // with it: another folder than the game's
    // The league-bots command: fifty bot players in that league and division of the local backend.
    std::optional<std::pair<int, int>> leagueBots;
    bool headless = false;
    std::optional<double> seconds;  // stop after this much clock time
    uint64_t seed = 0x5eed;
    // Sends the game to the background at this second of the clock and back one second later.
    std::optional<double> pauseAt;
    // How long that trip lasts on the wall clock (headless, with pauseAt); one second by default.
    std::optional<double> away;
    // Prints one JSON object on the game's state at the end of the run.
    bool dump = false;
    // A file of actions played in order on the virtual clock (headless only).
    std::optional<std::string> script;
    // Where a headless run's wall clock starts; the machine's clock when not given.
    std::optional<engine::UtcSeconds> clockStart;
    // Writes a PNG of the window's last frame at the end of the run (not with --headless).
    std::optional<std::string> screenshot;
    // Starts the game with every guide step counting as done.
    bool noTutorial = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
