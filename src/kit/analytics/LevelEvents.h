/*
 * Immutable event records for the start, restart, completion and failure of a level. The start,
 * complete and fail events share a level context that their constructors make non-null, so
 * ToString and other readers can dereference it without a check; the restart event carries just a
 * number. The two end events add a duration and optional progress, neither of which appears in
 * their text.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsEvent.h"
#include "kit/analytics/LevelContext.h"

namespace kit {

// Visit passes the count by reference under its text name, so a visitor can either read it or fill
// it.
struct LevelProgress {
    int moveCount = 0;
    template <class V>
    void Visit(V& v) {
        v("moveCount", moveCount);
    }
};

class LevelStartEvent : public IAnalyticsEvent {
public:
    // A null context is replaced by LevelContext::Empty(), so ToString prints level number 0
    // instead of dereferencing null.
    explicit LevelStartEvent(std::shared_ptr<const kit::LevelContext> levelContext)
        : LevelContext(levelContext ? std::move(levelContext) : LevelContext::Empty()) {}
    std::string ToString() const override { return "LevelStartEvent Level:" + LevelContext->ToString(); }
    const std::shared_ptr<const kit::LevelContext> LevelContext;
};

class LevelRestartEvent : public IAnalyticsEvent {
public:
    explicit LevelRestartEvent(int level) : Level(level) {}
    std::string ToString() const override { return "LevelRestartEvent Level:" + std::to_string(Level); }
    const int Level;
};

class LevelCompleteEvent : public IAnalyticsEvent {
public:
    // Leaving out progress stores nullopt, which a reader can tell apart from progress with a
    // moveCount of 0.
    LevelCompleteEvent(std::shared_ptr<const kit::LevelContext> levelContext, double duration = 0,
                       std::optional<LevelProgress> progress = std::nullopt)
        : LevelContext(levelContext ? std::move(levelContext) : LevelContext::Empty()),
          Duration(duration),
          Progress(progress) {}
    std::string ToString() const override { return "LevelCompleteEvent Level:" + LevelContext->ToString(); }
    const std::shared_ptr<const kit::LevelContext> LevelContext;
    // Zero is also the default, so it does not tell an unmeasured level from an instant one.
    const double Duration;
    const std::optional<LevelProgress> Progress;
};

class LevelFailEvent : public IAnalyticsEvent {
public:
    LevelFailEvent(std::shared_ptr<const kit::LevelContext> levelContext, double duration = 0,
                   std::optional<LevelProgress> progress = std::nullopt,
                   std::optional<std::string> failReason = std::nullopt)
        : LevelContext(levelContext ? std::move(levelContext) : LevelContext::Empty()),
          Duration(duration),
          Progress(progress),
          FailReason(std::move(failReason)) {}
    std::string ToString() const override { return "LevelFailEvent Level:" + LevelContext->ToString(); }
    const std::shared_ptr<const kit::LevelContext> LevelContext;
    const double Duration;
    const std::optional<LevelProgress> Progress;
    // ToString leaves the reason out, so code that needs it must read this field.
    const std::optional<std::string> FailReason;
};

}  // namespace kit
