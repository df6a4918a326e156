#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace kit {

// The texts the kit's logger wrote to the engine console and that the console's log stream has
// not delivered yet, so the exception tracker can tell them apart from the game's lines. Lines from
// other threads reach the stream only at the end of the frame; hence a list, not a flag. Any thread.
class KitConsoleLines {
public:
    static constexpr size_t kMaxPending = 256;

    static void Note(std::string text);
    // True once for each noted text; the first match is taken out.
    static bool Take(std::string_view text);
    static void Clear();

private:
    struct State {
        std::mutex mutex;
        std::deque<std::string> pending;
    };
    static State& Get();
};

}  // namespace kit
