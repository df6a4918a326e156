#pragma once

#include <string>
#include <string_view>

namespace adapters {

// The hosted backend's crash reporter. Any thread.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    // A breadcrumb line for the next report.
    virtual void Log(std::string_view line) = 0;
    virtual void RecordException(std::string_view typeName, std::string_view message,
                                 std::string_view stackTrace) = 0;
};

}  // namespace adapters
