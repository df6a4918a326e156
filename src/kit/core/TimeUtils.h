#pragma once

#include <string_view>

#include "adapters/javaside/JavaSide.h"
#include "kit/core/ILoggerService.h"

namespace kit {

// Process and activity timings from the device's Java side; 0 with an error line when it fails.
class TimeUtils {
public:
    static constexpr std::string_view LoggerOrigin = "TimeUtils";
    static constexpr std::string_view JavaClass = "com.quillmoor.zelvanto.TimeUtils";

    TimeUtils(adapters::IJavaSide& javaSide, ILoggerService& logger) : javaSide_(javaSide), logger_(logger) {}

    float GetSecondsSinceProcessStarted();
    float GetSecondsSinceActivityCreation();

private:
    adapters::IJavaSide& javaSide_;
    ILoggerService& logger_;
};

// Device facts from the device's Java side.
class ApplicationUtils {
public:
    static constexpr std::string_view LoggerOrigin = "ApplicationUtils";
    static constexpr std::string_view JavaClass = "com.quillmoor.zelvanto.SystemUtils";

    explicit ApplicationUtils(adapters::IJavaSide& javaSide) : javaSide_(javaSide) {}

    // "Unknown" when the Java side gives nothing or fails.
    std::string GetDevicePerformanceClass();
    // A failure of the Java call reaches the caller.
    std::string GetSystemLanguage();
    static bool IsUIApplicationStateActive() { return true; }

private:
    adapters::IJavaSide& javaSide_;
};

}  // namespace kit
