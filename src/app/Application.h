#pragma once

#include <functional>
#include <iosfwd>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}
namespace frontend {
class DrawRecord;
}

namespace app {

// What a test may look at in a windowed run: the engine and the last frame drawn, before the quit.
struct RunHooks {
    std::function<void(engine::Engine&, const frontend::DrawRecord&)> lastFrame;
};

// Boots the engine and runs it as the options say; returns the process exit code. Errors of the
// run (a script that cannot be played: exit code 2) go to `err`, standard error by default.
int RunApplication(const Options& options, std::ostream& out);
int RunApplication(const Options& options, std::ostream& out, std::ostream& err);
int RunApplication(const Options& options, std::ostream& out, std::ostream& err, const RunHooks& hooks);

}  // namespace app
