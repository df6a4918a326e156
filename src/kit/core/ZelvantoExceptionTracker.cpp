/*
 * Passes log messages from the console subscription through a type filter to an exception handler.
 * OnLogMessage either stores a message or reports it, and Init, OnBackendReady and Update each try
 * to flush the store, so Init and OnBackendReady may come in either order. Setup must run before
 * Init, which asks its factory for the handler.
 */
#include "kit/core/ZelvantoExceptionTracker.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "kit/core/KitConsoleLines.h"

namespace kit {

void ZelvantoExceptionTracker::Setup(std::function<bool()> kitInitialized, HandlerFactory handlerFactory) {
    kitInitialized_ = std::move(kitInitialized);
    handlerFactory_ = std::move(handlerFactory);
}

void ZelvantoExceptionTracker::OnEnable() {
    subscription_ = engine::Console::LogStream().Subscribe(
        [this](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            OnLogMessage(condition, stackTrace, type);
        });
}

void ZelvantoExceptionTracker::OnDisable() {
    subscription_.Reset();
}

bool ZelvantoExceptionTracker::IsTarget(engine::LogType type) const {
    return std::find(targetTypes_.begin(), targetTypes_.end(), type) != targetTypes_.end();
}

void ZelvantoExceptionTracker::OnLogMessage(const std::string& condition, const std::string& stackTrace,
                                            engine::LogType type) {
    if (KitConsoleLines::Take(condition))
        return;
    if (!IsTarget(type))
        return;
    const engine::WallTime now = GetEngine().WallClock().UtcNow();
    const bool live = kitInitialized_ && kitInitialized_() && CanFlush();
    if (!live) {
        // A full store keeps its oldest entries and drops the new message.
        if (storage_.Count() < MaxStoredEntries)
            storage_.Add({condition, stackTrace, type, now});
        return;
    }
    const double unscaled = GetEngine().GetTime().UnscaledTime();
    // The comparison is strict: with a timeout of 10 and a last report at 100.0, a message at
    // 110.0 is dropped and one at 110.5 goes out. The first message has no timestamp to wait for.
    if (lastEventTimestamp_ && !(unscaled - *lastEventTimestamp_ > timeout_))
        return;
    lastEventTimestamp_ = unscaled;
    Report(condition, stackTrace, now);
}

void ZelvantoExceptionTracker::Init(int timeout, std::vector<int> logLevels) {
    timeout_ = timeout;
    // Without a factory the handler stays null, CanFlush stays false and messages are only stored.
    exceptionHandler_ = handlerFactory_ ? handlerFactory_() : nullptr;
    handler_ = exceptionHandler_.get();
    targetTypes_.clear();
    for (int level : logLevels)
        targetTypes_.push_back(static_cast<engine::LogType>(level));
    if (CanFlush())
        Flush();
}

void ZelvantoExceptionTracker::OnBackendReady() {
    backendReady_ = true;
    if (CanFlush())
        Flush();
}

void ZelvantoExceptionTracker::Update() {
    // Catches entries stored after Init and OnBackendReady have both run.
    if (!storage_.Empty() && CanFlush())
        Flush();
}

void ZelvantoExceptionTracker::Flush() {
    for (engine::LogType type : targetTypes_) {
        for (const ExceptionStorageEntry& e : storage_.Take(type))
            Report(e.Condition, e.Stacktrace, e.Time);
    }
    // Drops entries whose type is not among the types Init chose.
    storage_.Clear();
}

void ZelvantoExceptionTracker::Report(const std::string& condition, const std::string& stackTrace,
                                      engine::WallTime time) {
    // A failure here must not come back as a message to report.
    try {
        handler_->HandleError(condition, stackTrace, time);
    } catch (...) {
    }
}

void ZelvantoExceptionTracker::Disable() {
    subscription_.Reset();
    storage_.Clear();
    Destroy();
}

}  // namespace kit
