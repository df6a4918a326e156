#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace app {

// One action of a run script.
struct ScriptAction {
    enum class Kind { Wait, TapUi, TapWorld, Key, Type };
    Kind kind = Kind::Wait;
    int line = 0;        // in the file, from 1
    double seconds = 0;  // wait
    std::string target;  // tap-ui: the object's path; tap-world: the object's name; type: the text
    engine::KeyCode key = engine::KeyCode::None;
};

struct ScriptParseResult {
    std::vector<ScriptAction> actions;
    std::string error;  // "script line N: ..." when a line is not understood
};

// The longest single wait: an hour of the virtual clock (about a quarter of a million frames).
inline constexpr double kMaxWaitSeconds = 3600;

// One action a line: "wait SECONDS", "tap-ui PATH", "tap-world NAME", "key NAME", "type TEXT" (the
// rest of the line). Blank lines and lines starting with "#" are skipped.
ScriptParseResult ParseScript(const std::string& text);

}  // namespace app
