/*
 * Turns the text of a run script into typed actions, one line at a time. ParseScript splits a line
 * into a verb and a trimmed argument, and the helpers check the argument's form. The result is all
 * or nothing: the first bad line sets the error and empties the action list, so callers must look
 * at the error first. Only the wording is checked here; whether a path or an object name exists
 * shows when the action is run.
 */
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/data/Enum.h"

namespace app {

namespace {

// "\r" is in the set because getline leaves it at the end of a line with Windows endings. The
// result is a view into s and lives no longer than its characters.
std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    // A blank string must leave here: substr with npos as its start would throw.
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first, so std::equal cannot read past the end of b. The casts matter
    // because tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool ParseSeconds(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must fill the whole text: "1.5" passes, "1.5s" stops before the end and fails.
    // from_chars also accepts "inf" and "nan", which isfinite turns away, and an empty text fails
    // with an error code.
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

// Key names only, in any case; "None" and numbers are not keys.
bool ParseKey(std::string_view text, engine::KeyCode& out) {
    for (const engine::KeyCode key : engine::EnumValues<engine::KeyCode>()) {
        if (key == engine::KeyCode::None || key == engine::KeyCode::Count)
            continue;
        if (EqualsIgnoreCase(engine::EnumName(key), text)) {
            out = key;
            return true;
        }
    }
    return false;
}

}  // namespace

ScriptParseResult ParseScript(const std::string& text) {
    ScriptParseResult r;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        // The views below point into raw, which the next getline overwrites; whatever an action
        // keeps has to be copied, as the assignment to target does.
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        // Only the first blank splits the line, so "type hello world" keeps "hello world" as its
        // argument. A verb standing alone gets an empty argument.
        const size_t space = line.find_first_of(" \t");
        const std::string_view verb = line.substr(0, space);
        const std::string_view argument =
            space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        // Drops the actions parsed so far, so a script with a bad last line does not get run
        // halfway.
        auto fail = [&](const std::string& message) {
            r.error = "script line " + std::to_string(number) + ": " + message;
            r.actions.clear();
            return r;
        };
        ScriptAction action;
        action.line = number;
        // Verbs must match exactly, in lower case, unlike key names.
        if (verb == "wait") {
            action.kind = ScriptAction::Kind::Wait;
            if (!ParseSeconds(argument, action.seconds))
                return fail("wait needs a number of seconds, not '" + std::string(argument) + "'");
            // The limit itself is allowed: 3600 passes and 3600.5 fails.
            if (action.seconds > kMaxWaitSeconds)
                return fail("wait " + std::string(argument) + " is longer than the longest wait, " +
                            std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds");
        } else if (verb == "tap-ui" || verb == "tap-world") {
            action.kind = verb == "tap-ui" ? ScriptAction::Kind::TapUi : ScriptAction::Kind::TapWorld;
            if (argument.empty())
                return fail(std::string(verb) + (verb == "tap-ui" ? " needs a path" : " needs a name"));
            action.target = argument;
        } else if (verb == "key") {
            action.kind = ScriptAction::Kind::Key;
            if (!ParseKey(argument, action.key))
                return fail("unknown key '" + std::string(argument) + "'");
        } else if (verb == "type") {
            action.kind = ScriptAction::Kind::Type;
            if (argument.empty())
                return fail("type needs a text");
            action.target = argument;
        } else {
            return fail("unknown action '" + std::string(verb) + "'");
        }
        r.actions.push_back(std::move(action));
    }
    return r;
}

}  // namespace app
