/*
 * Fills error reports and sends them to a backend function. BuildReport joins the caller's texts
 * and time with the app id and what the platform library knows; ProcessReport sends the dictionary
 * form. What is thrown on the way to sending ends as a log line, not at the caller.
 */
#include "kit/core/FirebaseExceptionHandler.h"

#include <chrono>

#include "kit/core/LoggerService.h"
#include "kit/core/PlatformLibraryView.h"
#include "kit/core/ZelvantoUtils.h"
#include "kit/core/ZelvantoVersion.h"

namespace kit {

// These snake_case keys are what the backend function receives; they differ from the member-style
// keys of Render.
engine::Json FirebaseExceptionReport::RenderToDictionary() const {
    engine::Json d = engine::Json::object();
    d["app_id"] = AppId;
    d["platform"] = Platform;
    d["app_version"] = AppVersion;
    d["zelvanto_version"] = ZelvantoVersion;
    d["message"] = Message;
    d["stack_trace"] = StackTrace;
    d["client_timestamp"] = TimeStamp;
    d["client_id"] = ClientId;
    return d;
}

std::string FirebaseExceptionReport::Render() const {
    engine::Json j = engine::Json::object();
    j["AppId"] = AppId;
    j["Platform"] = Platform;
    j["AppVersion"] = AppVersion;
    j["ZelvantoVersion"] = ZelvantoVersion;
    j["Message"] = Message;
    j["StackTrace"] = StackTrace;
    j["TimeStamp"] = TimeStamp;
    j["ClientId"] = ClientId;
    // Compact text. Invalid UTF-8, possible in a message or stack trace, becomes the replacement
    // character; the default handler would throw.
    return j.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

FirebaseExceptionReport FirebaseReportBuilder::BuildReport(const std::string& condition,
                                                           const std::string& stackTrace,
                                                           engine::WallTime time) const {
    FirebaseExceptionReport r;
    r.AppId = appId_;
    r.Platform = std::string(ZelvantoUtils::PlatformName());
    r.AppVersion = platform_.AppVersion();
    r.ZelvantoVersion = std::string(kZelvantoVersion);
    r.Message = condition;
    r.StackTrace = stackTrace;
    // Whole seconds since the clock's epoch, rounded down: 12.9 s becomes "12".
    r.TimeStamp = std::to_string(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
    r.ClientId = platform_.DeviceId();
    return r;
}

void FirebaseExceptionProcessor::ProcessReport(const FirebaseExceptionReport& report) {
    try {
        // Not awaited: the answer is of no use here.
        (void)functions_.Call(FunctionName, report.RenderToDictionary());
    } catch (...) {
        // Reached only by what rendering or the call itself throws; a failure carried by the
        // discarded result is not logged here.
        logger_.LogError(LoggerServiceConfig::LoggerOrigin, "Error processing exception report",
                         std::current_exception());
    }
}

}  // namespace kit
