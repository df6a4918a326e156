/*
 * Formats a line once, then hands it to the outputs in the order they were added, holding the lock
 * throughout. Lines from several threads therefore never interleave within an output, but a slow
 * output holds up every thread that logs.
 */
#include "kit/core/LoggerService.h"

namespace kit {

std::string LoggerService::FormatLine(std::string_view origin, std::string_view message) {
    std::string line;
    // The 3 is for the brackets and the space: "Ads" and "ready" reserve 3 + 5 + 3 = 11, the
    // length of "[Ads] ready".
    line.reserve(origin.size() + message.size() + 3);
    line += '[';
    line += origin;
    line += "] ";
    line += message;
    return line;
}

template <typename F>
void LoggerService::ForEachOutput(F&& call) {
    // Outputs added during the loop (by an output) wait for the next line.
    const size_t count = outputs_.size();
    // Goes by index because an output may add another from inside its call; the vector may then
    // reallocate, which would break iterators.
    for (size_t i = 0; i < count; ++i) {
        try {
            call(*outputs_[i]);
        } catch (...) {
        }
    }
}

void LoggerService::Log(std::string_view origin, std::string_view message) {
    const std::string line = FormatLine(origin, message);
    std::lock_guard lock(lock_);
    ForEachOutput([&](ILoggerOutput& o) { o.Log(line); });
}

void LoggerService::LogWarning(std::string_view origin, std::string_view message) {
    const std::string line = FormatLine(origin, message);
    std::lock_guard lock(lock_);
    ForEachOutput([&](ILoggerOutput& o) { o.LogWarning(line); });
}

void LoggerService::LogError(std::string_view origin, std::string_view message, std::exception_ptr error) {
    const std::string line = FormatLine(origin, message);
    std::lock_guard lock(lock_);
    ForEachOutput([&](ILoggerOutput& o) { o.LogError(line, error); });
}

void LoggerService::SetCustomKey(std::string_view key, std::string_view value) {
    const std::string k(key);
    const std::string v(value);
    std::lock_guard lock(lock_);
    // A key set again replaces its old value, so a later replay sends just the latest.
    customKeys_[k] = v;
    ForEachOutput([&](ILoggerOutput& o) { o.SetCustomKey(k, v); });
}

void LoggerService::AddOutput(std::shared_ptr<ILoggerOutput> output) {
    if (!output)
        return;
    std::lock_guard lock(lock_);
    // Adding and replaying share one lock, so no key set by another thread falls between them. If
    // the replay throws, the output stays added.
    outputs_.push_back(output);
    for (const auto& [key, value] : customKeys_)
        output->SetCustomKey(key, value);
}

std::map<std::string, std::string> LoggerService::CustomKeys() const {
    std::lock_guard lock(lock_);
    // Returned as a copy, since a reference would be read after the lock is released.
    return customKeys_;
}

size_t LoggerService::OutputCount() const {
    std::lock_guard lock(lock_);
    return outputs_.size();
}

}  // namespace kit
