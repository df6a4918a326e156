#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// Boots the engine and runs it as the options say; returns the process exit code. Errors of the
// run (a script that cannot be played: exit code 2) go to `err`, standard error by default.
int RunApplication(const Options& options, std::ostream& out);
int RunApplication(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
