/*
 * Asks static Java methods for process timings and device facts and turns each answer into a plain
 * C++ value. The two timers and the performance class catch whatever the bridge throws, so
 * start-up code can call them without a guard; the language query has no such catch.
 */
#include "kit/core/TimeUtils.h"

#include <exception>

namespace kit {

float TimeUtils::GetSecondsSinceProcessStarted() {
    try {
        // Dividing by a float keeps the fraction: 1234 ms becomes about 1.234 s.
        return static_cast<float>(javaSide_.CallStaticLong(JavaClass, "getMillisecondsSinceProcessStart")) /
               1000.0f;
    } catch (const std::exception& e) {
        logger_.LogError(LoggerOrigin, std::string("GetSecondsSinceProcessStarted  ") + e.what());
    } catch (...) {
        logger_.LogError(LoggerOrigin, "GetSecondsSinceProcessStarted  unknown failure");
    }
    // Reached only after a failure; callers cannot tell it from a true reading of 0 ms.
    return 0;
}

float TimeUtils::GetSecondsSinceActivityCreation() {
    try {
        return static_cast<float>(
                   javaSide_.CallStaticLong(JavaClass, "getMillisecondsSinceActivityCreation")) /
               1000.0f;
    } catch (const std::exception& e) {
        logger_.LogError(LoggerOrigin, std::string("GetSecondsSinceActivityCreation ") + e.what());
    } catch (...) {
        logger_.LogError(LoggerOrigin, "GetSecondsSinceActivityCreation unknown failure");
    }
    return 0;
}

std::string ApplicationUtils::GetDevicePerformanceClass() {
    try {
        std::optional<std::string> value = javaSide_.CallStaticString(JavaClass, "getDevicePerformanceClass");
        // An empty string counts as no answer and falls through to the fallback.
        if (value && !value->empty())
            return *value;
    } catch (...) {
    }
    return "Unknown";
}

std::string ApplicationUtils::GetSystemLanguage() {
    return javaSide_.CallStaticString(JavaClass, "getSystemLanguage").value_or("");
}

}  // namespace kit
