/*
 * Sends log lines to standard error and to the listeners of the log stream. Every logging call
 * ends in Write, which echoes at once on the calling thread and then either raises the stream or
 * queues the line, depending on the thread. DeliverQueued later raises the queued lines. One mutex
 * guards the queue, the echo flag and the main thread's id; listeners run outside it.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <typeinfo>

#include "engine/core/StackTrace.h"

namespace engine {

namespace {

struct QueuedLine {
    LogType type;
    std::string message;
    std::string stackTrace;
};

struct ConsoleState {
    std::mutex mutex;
    std::vector<QueuedLine> queued;
    // Until SetMainThread is called, the thread that first touches the console counts as the main
    // one.
    std::thread::id mainThread = std::this_thread::get_id();
    bool echo = true;
    Event<const std::string&, const std::string&, LogType> stream;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

// Logging a listener's failure would call the same listener again.
void IgnoreListenerFailure(std::exception_ptr) {}

}  // namespace

void Console::Log(std::string_view message) { Write(LogType::Log, std::string(message), {}); }
void Console::LogWarning(std::string_view message) { Write(LogType::Warning, std::string(message), {}); }
void Console::LogError(std::string_view message) {
    Write(LogType::Error, std::string(message), CaptureStackTrace(2));
}
void Console::LogAssertion(std::string_view message) {
    Write(LogType::Assert, std::string(message), CaptureStackTrace(2));
}

void Console::LogException(const std::exception& e) {
    LogException(std::string(typeid(e).name()) + ": " + e.what(), CaptureStackTrace(2));
}

void Console::LogException(std::string_view what, std::string stackTrace) {
    Write(LogType::Exception, std::string(what), std::move(stackTrace));
}

void Console::LogCurrentException() {
    try {
        // Rethrows the exception being handled to find its type; with none in flight this would
        // end the program.
        throw;
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        LogException("unknown exception", CaptureStackTrace(2));
    }
}

Event<const std::string&, const std::string&, LogType>& Console::LogStream() { return State().stream; }

void Console::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Console::SetMainThread(std::thread::id id) {
    std::lock_guard lock(State().mutex);
    State().mainThread = id;
}

void Console::Write(LogType type, std::string message, std::string stackTrace) {
    ConsoleState& s = State();
    bool onMain;
    {
        // The lock ends with this block, before listeners run. A listener that logs comes back
        // into Write and would otherwise lock the same mutex twice.
        std::lock_guard lock(s.mutex);
        if (s.echo) {
            std::fprintf(stderr, "[%s] %s\n", Label(type), message.c_str());
            if (type == LogType::Exception && !stackTrace.empty()) std::fputs(stackTrace.c_str(), stderr);
        }
        onMain = std::this_thread::get_id() == s.mainThread;
        // The strings are moved only for other threads; on the main thread they are still needed
        // for the raise below.
        if (!onMain) s.queued.push_back({type, std::move(message), std::move(stackTrace)});
    }
    // A failing listener must not keep the others from their lines.
    if (onMain) s.stream.RaiseIsolated(IgnoreListenerFailure, message, stackTrace, type);
}

void Console::DeliverQueued() {
    ConsoleState& s = State();
    std::vector<QueuedLine> lines;
    {
        std::lock_guard lock(s.mutex);
        // Swapping empties the queue under a short lock. Lines that other threads add during
        // delivery wait for the next call.
        lines.swap(s.queued);
    }
    for (const QueuedLine& l : lines) s.stream.RaiseIsolated(IgnoreListenerFailure, l.message, l.stackTrace, l.type);
}

}  // namespace engine
