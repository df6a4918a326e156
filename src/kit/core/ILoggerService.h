/*
 * Separates those who log from those who receive: callers give ILoggerService an origin and a
 * message, and each ILoggerOutput gets the finished line. Outputs may join at run time, so one
 * whose target is ready late can still be added.
 */
#pragma once

#include <exception>
#include <memory>
#include <string_view>

namespace kit {

// One receiver of the kit's log lines ("[origin] message").
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;
    virtual void Log(const std::string& line) = 0;
    virtual void LogWarning(const std::string& line) = 0;
    // The error is null when the caller logged without an exception, so test it before rethrowing.
    virtual void LogError(const std::string& line, const std::exception_ptr& error) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

// The kit's logger. Any thread.
class ILoggerService {
public:
    virtual ~ILoggerService() = default;
    virtual void Log(std::string_view origin, std::string_view message) = 0;
    virtual void LogWarning(std::string_view origin, std::string_view message) = 0;
    virtual void LogError(std::string_view origin, std::string_view message,
                          std::exception_ptr error = nullptr) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void AddOutput(std::shared_ptr<ILoggerOutput> output) = 0;
};

}  // namespace kit
