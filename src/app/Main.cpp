/*
 * Turns the command line into exactly one action and returns that action's exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CheckResourcesCommand.h"
#include "app/CommandLine.h"
#include "app/LeagueBotsCommand.h"

int main(int argc, char** argv) {
    // Drops the program's own name, so the parser sees only the arguments.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    // Errors go to the error stream, leaving standard output for results.
    if (!parsed.error.empty()) {
        std::cerr << "anvilworks: " << parsed.error << "\n" << app::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::Usage();
        return 0;
    }
    // Tested before the resource check, so it wins if both options are set.
    if (parsed.options.leagueBots)
        return app::RunLeagueBots(parsed.options.leagueBots->first, parsed.options.leagueBots->second, std::cout);
    if (parsed.options.checkResources) return app::RunCheckResources(parsed.options.resourcesRoot, std::cout);
    return app::RunApplication(parsed.options, std::cout);
}
