/*
 * Reports errors to the backend in two steps: the builder makes a record of the error, and the
 * processor sends it. FirebaseExceptionHandler joins them behind IExceptionHandler, so a caller
 * needs just HandleError. The platform library, the function caller and the logger are held by
 * reference and must outlive the handler.
 */
#pragma once

#include <string>
#include <string_view>

#include "adapters/backend/FunctionCaller.h"
#include "engine/core/WallClock.h"
#include "engine/data/JsonRecord.h"
#include "kit/core/ILoggerService.h"

namespace kit {

// A forward declaration is enough, as the builder only holds a reference.
class IPlatformLibraryView;

// One error report for the publisher's backend.
struct FirebaseExceptionReport {
    std::string AppId;
    std::string Platform;
    std::string AppVersion;
    std::string ZelvantoVersion;
    std::string Message;
    std::string StackTrace;
    // Decimal text of whole seconds, not a formatted date.
    std::string TimeStamp;
    std::string ClientId;

    engine::Json RenderToDictionary() const;
    std::string Render() const;
};

class IExceptionHandler {
public:
    virtual ~IExceptionHandler() = default;
    virtual void HandleError(const std::string& condition, const std::string& stackTrace,
                             engine::WallTime time) = 0;
};

// The app id is fixed at construction, while the app version and the device id are read anew for
// each report, so a late change in the platform library shows in later reports.
class FirebaseReportBuilder {
public:
    FirebaseReportBuilder(std::string appId, const IPlatformLibraryView& platform)
        : appId_(std::move(appId)), platform_(platform) {}
    FirebaseExceptionReport BuildReport(const std::string& condition, const std::string& stackTrace,
                                        engine::WallTime time) const;

private:
    std::string appId_;
    const IPlatformLibraryView& platform_;
};

// Sends the report to the callable "exceptionReceiver" and reads no answer.
class FirebaseExceptionProcessor {
public:
    static constexpr std::string_view FunctionName = "exceptionReceiver";

    FirebaseExceptionProcessor(adapters::IFunctionCaller& functions, ILoggerService& logger)
        : functions_(functions), logger_(logger) {}
    void ProcessReport(const FirebaseExceptionReport& report);

private:
    adapters::IFunctionCaller& functions_;
    ILoggerService& logger_;
};

class FirebaseExceptionHandler : public IExceptionHandler {
public:
    // The processor is copied, not moved: it holds two references, so the copy uses the same
    // function caller and logger.
    FirebaseExceptionHandler(FirebaseReportBuilder builder, FirebaseExceptionProcessor processor)
        : builder_(std::move(builder)), processor_(processor) {}
    void HandleError(const std::string& condition, const std::string& stackTrace,
                     engine::WallTime time) override {
        processor_.ProcessReport(builder_.BuildReport(condition, stackTrace, time));
    }

private:
    FirebaseReportBuilder builder_;
    FirebaseExceptionProcessor processor_;
};

}  // namespace kit
