#pragma once

#include <iosfwd>
#include <string>

namespace app {

// Prints every problem of the resources folder; returns the exit code (0 when there is none).
int RunCheckResources(const std::string& root, std::ostream& out);

}  // namespace app
