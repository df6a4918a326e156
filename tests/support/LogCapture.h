/*
 * Each console log line is copied in arrival order through a subscription made on construction, so
 * a test can run code and then search the messages or count them by type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace testsupport {

// Records what reaches the console's log stream while it lives.
class LogCapture {
public:
    struct Line {
        std::string condition;
        std::string stackTrace;
        engine::LogType type;
    };

    LogCapture() {
        sub_ = engine::Console::LogStream().Subscribe(
            [this](const std::string& c, const std::string& s, engine::LogType t) { lines_.push_back({c, s, t}); });
    }

    const std::vector<Line>& Lines() const { return lines_; }
    // Searches the message text only, case-sensitively; a fragment found just in a stack trace
    // doesn't count.
    bool Contains(const std::string& fragment) const {
        for (const Line& l : lines_) {
            if (l.condition.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    size_t Count(engine::LogType type) const {
        size_t n = 0;
        for (const Line& l : lines_) n += l.type == type ? 1 : 0;
        return n;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    // Declared after lines_, so it is destroyed first, while the vector its callback writes to
    // still exists.
    engine::Subscription sub_;
};

}  // namespace testsupport
