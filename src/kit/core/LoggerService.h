#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kit/core/ILoggerService.h"

namespace kit {

struct LoggerServiceConfig {
    static constexpr std::string_view LoggerOrigin = "LoggerService";
};

// Fans each line out to its outputs in order under one lock. An output's failure is swallowed;
// custom keys are kept and replayed to outputs added later.
class LoggerService : public ILoggerService {
public:
    explicit LoggerService(std::vector<std::shared_ptr<ILoggerOutput>> outputs = {})
        : outputs_(std::move(outputs)) {}

    static std::string FormatLine(std::string_view origin, std::string_view message);

    void Log(std::string_view origin, std::string_view message) override;
    void LogWarning(std::string_view origin, std::string_view message) override;
    void LogError(std::string_view origin, std::string_view message,
                  std::exception_ptr error = nullptr) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    // A failure of the new output while the keys are replayed reaches the caller.
    void AddOutput(std::shared_ptr<ILoggerOutput> output) override;

    std::map<std::string, std::string> CustomKeys() const;
    size_t OutputCount() const;

private:
    template <typename F>
    void ForEachOutput(F&& call);

    mutable std::recursive_mutex lock_;  // an output may log again, from inside its call
    std::vector<std::shared_ptr<ILoggerOutput>> outputs_;
    std::map<std::string, std::string> customKeys_;
};

}  // namespace kit
