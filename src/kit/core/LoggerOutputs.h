#pragma once

#include <functional>
#include <memory>

#include "adapters/backend/CrashReporter.h"
#include "kit/core/ILoggerService.h"

namespace kit {

class IAnalyticsService;

// The engine console; writes only while `shouldWrite` holds (until the kit is initialized, or
// always on debug devices).
class ConsoleLoggerOutput : public ILoggerOutput {
public:
    explicit ConsoleLoggerOutput(std::function<bool()> shouldWrite = {})
        : shouldWrite_(std::move(shouldWrite)) {}

    void Log(const std::string& line) override;
    void LogWarning(const std::string& line) override;
    void LogError(const std::string& line, const std::exception_ptr& error) override;
    void SetCustomKey(const std::string&, const std::string&) override {}

private:
    bool ShouldWrite() const { return !shouldWrite_ || shouldWrite_(); }
    std::function<bool()> shouldWrite_;
};

// The hosted backend's crash reporter: errors only, and the custom keys.
class CrashlyticsLoggerOutput : public ILoggerOutput {
public:
    explicit CrashlyticsLoggerOutput(adapters::ICrashReporter& reporter) : reporter_(reporter) {}

    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& line, const std::exception_ptr& error) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

private:
    adapters::ICrashReporter& reporter_;
};

// Errors logged once the kit is initialized become kit exception events.
class AnalyticsLoggerOutput : public ILoggerOutput {
public:
    AnalyticsLoggerOutput(std::shared_ptr<IAnalyticsService> analytics, std::function<bool()> kitInitialized)
        : analytics_(std::move(analytics)), kitInitialized_(std::move(kitInitialized)) {}

    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& line, const std::exception_ptr& error) override;
    void SetCustomKey(const std::string&, const std::string&) override {}

private:
    // Weak: the analytics service logs through the logger that holds this output.
    std::weak_ptr<IAnalyticsService> analytics_;
    std::function<bool()> kitInitialized_;
};

}  // namespace kit
