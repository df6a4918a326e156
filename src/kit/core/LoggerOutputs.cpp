/*
 * Carries the logger's lines to the engine console, the crash reporter and analytics. Each console
 * text is noted in KitConsoleLines as well, so it can be recognized when the console's stream
 * delivers it.
 */
#include "kit/core/LoggerOutputs.h"

#include <memory>

#include "engine/core/Console.h"
#include "kit/analytics/IAnalyticsService.h"
#include "kit/analytics/KitEvents.h"
#include "kit/core/ExceptionInfo.h"
#include "kit/core/KitConsoleLines.h"

namespace kit {

void ConsoleLoggerOutput::Log(const std::string& line) {
    if (!ShouldWrite())
        return;
    // Noted before writing: if the stream delivered the line during the call, a later note would
    // miss it.
    KitConsoleLines::Note(line);
    engine::Console::Log(line);
}

void ConsoleLoggerOutput::LogWarning(const std::string& line) {
    if (!ShouldWrite())
        return;
    KitConsoleLines::Note(line);
    engine::Console::LogWarning(line);
}

void ConsoleLoggerOutput::LogError(const std::string& line, const std::exception_ptr& error) {
    if (!ShouldWrite())
        return;
    // Built once, as the noted and the written text must be equal. Without an exception the
    // message is empty and the text ends in a space.
    std::string text = line + " " + ExceptionMessage(error);
    KitConsoleLines::Note(text);
    engine::Console::LogError(text);
}

void CrashlyticsLoggerOutput::LogError(const std::string& line, const std::exception_ptr& error) {
    if (error) {
        reporter_.RecordException(ExceptionTypeName(error), ExceptionMessage(error), {});
    } else {
        reporter_.Log(line);
    }
}

void CrashlyticsLoggerOutput::SetCustomKey(const std::string& key, const std::string& value) {
    reporter_.SetCustomKey(key, value);
}

void AnalyticsLoggerOutput::LogError(const std::string& line, const std::exception_ptr& error) {
    // An empty condition means no here, while for the console output it means yes.
    if (!kitInitialized_ || !kitInitialized_())
        return;
    if (auto analytics = analytics_.lock())
        analytics->TrackEvent(std::make_shared<ZelvantoExceptionEvent>(error, line));
}

}  // namespace kit
