/*
 * Answers the kit's static Java calls by comparing class and method names, and throws
 * JavaCallError for a pair it does not know. Timings come from the given time source, or else from
 * the process's start time in /proc set against the boot clock, with a steady clock as the last
 * resort. The activity's creation is kept as a moment on that same clock, so its age is a plain
 * difference. Device class and language are worked out by static helpers that take their inputs as
 * arguments.
 */
#include "adapters/javaside/LocalJavaSide.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace adapters {

namespace {

// Read once, as early as static initialisation runs: the fallback when /proc is not there.
const std::chrono::steady_clock::time_point kLoadedAt = std::chrono::steady_clock::now();

// Seconds since boot at which this process started, from /proc/self/stat; negative when unknown.
double ProcessStartSinceBoot() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last ')' is sought because the name itself may also hold brackets.
    const size_t close = text.rfind(')');  // the command name may hold blanks
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    // Fields after the name start at 3 (state); the start time is field 22.
    for (int i = 3; i < 22 && rest >> field;)
        ++i;
    unsigned long long ticks = 0;
    if (!(rest >> ticks))
        return -1;
    const long perSecond = sysconf(_SC_CLK_TCK);
    // The kernel counts the start in clock ticks: 5000 ticks at 100 per second mean 50 s after
    // boot.
    return perSecond > 0 ? static_cast<double>(ticks) / static_cast<double>(perSecond) : -1;
}

}  // namespace

// The activity's moment is read through time_, so time_ must stay declared before
// activityCreatedAtMs_ in the class; members are initialised in that order.
LocalJavaSide::LocalJavaSide(TimeSource secondsSinceProcessStart)
    : time_(std::move(secondsSinceProcessStart)), activityCreatedAtMs_(MillisecondsSinceProcessStart()) {}

void LocalJavaSide::MarkActivityCreated() {
    activityCreatedAtMs_ = MillisecondsSinceProcessStart();
}

int64_t LocalJavaSide::MillisecondsSinceProcessStart() const {
    // Rounded to the nearest millisecond, so 0.0166 s gives 17 and not 16.
    if (time_)
        return static_cast<int64_t>(std::llround(time_() * 1000.0));
    return ProcessClockMilliseconds();
}

int64_t LocalJavaSide::ProcessClockMilliseconds() {
    // Read on the first call and kept, as a process's start does not change.
    static const double startSinceBoot = ProcessStartSinceBoot();
    timespec now{};
    // CLOCK_BOOTTIME also counts the time the machine was suspended, as the start time in /proc
    // does; a clock without it would not match. A start later than now falls through to the steady
    // clock.
    if (startSinceBoot >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
        if (sinceBoot >= startSinceBoot)
            return static_cast<int64_t>((sinceBoot - startSinceBoot) * 1000.0);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kLoadedAt)
        .count();
}

int64_t LocalJavaSide::CallStaticLong(std::string_view className, std::string_view method) {
    if (className == kTimeUtils) {
        if (method == "getMillisecondsSinceProcessStart")
            return MillisecondsSinceProcessStart();
        // Created at 250 ms and asked at 1000 ms, the answer is 750. The moment is atomic because
        // the call may come from another thread than the mark.
        if (method == "getMillisecondsSinceActivityCreation")
            return MillisecondsSinceProcessStart() - activityCreatedAtMs_.load();
    }
    throw JavaCallError("no static long method " + std::string(method) + " in " + std::string(className));
}

std::optional<std::string> LocalJavaSide::CallStaticString(std::string_view className,
                                                           std::string_view method) {
    if (className == kSystemUtils) {
        if (method == "getDevicePerformanceClass") {
            const long pages = sysconf(_SC_PHYS_PAGES);
            const long pageSize = sysconf(_SC_PAGE_SIZE);
            // Sizes are widened before multiplying. An unknown page count or size gives 0 bytes,
            // which leads to "Low".
            const uint64_t memory = pages > 0 && pageSize > 0
                                        ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)
                                        : 0;
            return PerformanceClassOf(std::thread::hardware_concurrency(), memory);
        }
        if (method == "getSystemLanguage")
            return LanguageFromLocale([](const char* name) { return std::getenv(name); });
    }
    throw JavaCallError("no static string method " + std::string(method) + " in " + std::string(className));
}

std::string LocalJavaSide::DefaultLocaleLanguage() {
    return LanguageFromLocale([](const char* name) { return std::getenv(name); });
}

std::string LocalJavaSide::PerformanceClassOf(unsigned cores, uint64_t memoryBytes) {
    constexpr uint64_t kGiB = 1024ull * 1024 * 1024;
    // Both limits must be met, so 8 cores with 6 GiB are "Medium" and 16 cores with 2 GiB are
    // "Low". A core count of 0, the library's answer for unknown, is "Low" too.
    if (cores >= 8 && memoryBytes >= 8 * kGiB)
        return "High";
    if (cores >= 4 && memoryBytes >= 4 * kGiB)
        return "Medium";
    return "Low";
}

std::string LocalJavaSide::LanguageFromLocale(const std::function<const char*(const char*)>& getEnv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(name);
        // An empty variable counts as unset and the next one is tried.
        if (!value || !*value)
            continue;
        std::string locale(value);
        // A plain C locale ends the search, even when a later variable names a language.
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
            return "en";
        std::string code;
        for (char c : locale) {
            if (c == '_' || c == '.' || c == '@' || c == '-')
                break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // A value that starts with a separator yields no code, so the search goes on with the next
        // variable.
        if (!code.empty())
            return code;
    }
    return "en";
}

}  // namespace adapters
