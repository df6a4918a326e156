#pragma once

#include <iosfwd>

namespace app {

// Writes fifty bot players into a division of the local backend, as the backend itself; returns the
// exit code.
int RunLeagueBots(int leagueIndex, int division, std::ostream& out);

}  // namespace app
