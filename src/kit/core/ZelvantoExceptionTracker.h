#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kit/core/ExceptionStorage.h"
#include "kit/core/FirebaseExceptionHandler.h"

namespace kit {

// Listens to the engine's log stream and reports messages of the chosen types to the publisher's
// backend, at most one per `timeout` seconds of unscaled time. Until the kit is initialized, Init
// has run and the hosted backend is ready, messages are stored; once all three hold the store is
// flushed, type by type in the order of the chosen types. The kit logger's own lines are never
// reported, so a report that fails and logs cannot feed itself.
class ZelvantoExceptionTracker : public engine::Component {
public:
    static constexpr size_t MaxStoredEntries = 256;

    using HandlerFactory = std::function<std::unique_ptr<IExceptionHandler>()>;

    void Setup(std::function<bool()> kitInitialized, HandlerFactory handlerFactory);

    void Init(int timeout, std::vector<int> logLevels);
    // Unsubscribes, clears the store and removes the component.
    void Disable();
    // The hosted backend is usable.
    void OnBackendReady();

    const ExceptionStorage& Storage() const { return storage_; }
    const std::vector<engine::LogType>& TargetTypes() const { return targetTypes_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnLogMessage(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    bool IsTarget(engine::LogType type) const;
    bool CanFlush() const { return handler_ && backendReady_; }
    void Flush();
    void Report(const std::string& condition, const std::string& stackTrace, engine::WallTime time);

    int timeout_ = 0;
    std::optional<double> lastEventTimestamp_;
    ExceptionStorage storage_;
    std::unique_ptr<IExceptionHandler> exceptionHandler_;
    IExceptionHandler* handler_ = nullptr;  // exceptionHandler_, once Init made it
    std::vector<engine::LogType> targetTypes_{engine::LogType::Error, engine::LogType::Assert,
                                              engine::LogType::Exception};
    std::function<bool()> kitInitialized_;
    HandlerFactory handlerFactory_;
    bool backendReady_ = false;
    engine::Subscription subscription_;
};

}  // namespace kit
