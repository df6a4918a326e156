#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// Boots the engine and runs it as the options say; returns the process exit code.
int RunApplication(const Options& options, std::ostream& out);

}  // namespace app
