/*
 * Keeps one process-wide list under a mutex; Note appends, and Take removes a single equal text,
 * so a text noted twice can be taken twice.
 */
#include "kit/core/KitConsoleLines.h"

#include <algorithm>

namespace kit {

// Built on first use, which the language makes thread-safe, so callers need no set-up.
KitConsoleLines::State& KitConsoleLines::Get() {
    static State state;
    return state;
}

void KitConsoleLines::Note(std::string text) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.pending.push_back(std::move(text));
    // Nobody listening: the oldest can no longer come back.
    if (s.pending.size() > kMaxPending)
        s.pending.pop_front();
}

bool KitConsoleLines::Take(std::string_view text) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    const auto it = std::find(s.pending.begin(), s.pending.end(), text);
    if (it == s.pending.end())
        return false;
    s.pending.erase(it);
    return true;
}

void KitConsoleLines::Clear() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.pending.clear();
}

}  // namespace kit
