#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/javaside/JavaSide.h"

namespace adapters {

// The kit's Java helpers answered on this machine: timings from the process clock or another time
// source, the performance class from cores and memory, the language from the locale environment.
// Other classes and methods are missing, as on a build without them.
class LocalJavaSide : public IJavaSide {
public:
    static constexpr std::string_view kTimeUtils = "com.quillmoor.zelvanto.TimeUtils";
    static constexpr std::string_view kSystemUtils = "com.quillmoor.zelvanto.SystemUtils";
    // Seconds since the process started, asked on the thread that calls the Java side.
    using TimeSource = std::function<double()>;

    // The activity counts as created now; MarkActivityCreated moves that moment. Without a time
    // source the timings come from the process clock.
    explicit LocalJavaSide(TimeSource secondsSinceProcessStart = {});

    void MarkActivityCreated();

    int64_t CallStaticLong(std::string_view className, std::string_view method) override;
    std::optional<std::string> CallStaticString(std::string_view className, std::string_view method) override;
    // From the locale environment, as the system helper's language.
    std::string DefaultLocaleLanguage() override;

    // "High", "Medium" or "Low".
    static std::string PerformanceClassOf(unsigned cores, uint64_t memoryBytes);
    // The language code of the first set variable of LC_ALL, LC_MESSAGES, LANG ("de_DE.UTF-8" -> "de");
    // "en" for the C and POSIX locales and when none is set.
    static std::string LanguageFromLocale(const std::function<const char*(const char*)>& getEnv);

private:
    static int64_t ProcessClockMilliseconds();
    int64_t MillisecondsSinceProcessStart() const;

    TimeSource time_;
    std::atomic<int64_t> activityCreatedAtMs_;
};

}  // namespace adapters
