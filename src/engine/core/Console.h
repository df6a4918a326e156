#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The type codes of the log stream.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine console. Lines logged on the main thread reach the log stream at once; lines from
// other threads are queued and delivered on the main thread by DeliverQueued (end of frame).
class Console {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view what, std::string stackTrace);
    // The current exception inside a catch block, whatever its type.
    static void LogCurrentException();

    // (condition, stack trace, type) on the main thread.
    static Event<const std::string&, const std::string&, LogType>& LogStream();

    // Echo of every line to standard error; tests switch it off.
    static void SetEcho(bool echo);
    static void SetMainThread(std::thread::id id);
    static void DeliverQueued();

private:
    static void Write(LogType type, std::string message, std::string stackTrace);
};

// Runs a callback and logs what escapes it, so that the frame goes on.
template <typename F>
void Guarded(F&& f) noexcept {
    try {
        f();
    } catch (...) {
        Console::LogCurrentException();
    }
}

}  // namespace engine
