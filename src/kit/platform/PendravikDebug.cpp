/*
 * Turns exception entries of the engine's log stream into events. The subscription made on enable
 * hands each entry to OnLog, which filters by type, spacing and library state before sending.
 */
#include "kit/platform/PendravikDebug.h"

#include <exception>

#include "engine/data/JsonRecord.h"
#include "engine/runtime/Engine.h"
#include "kit/platform/Pendravik.h"

namespace kit {

void PendravikDebug::OnEnable() {
    subscription_ = engine::Console::LogStream().Subscribe(
        [this](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            OnLog(condition, stackTrace, type);
        });
}

void PendravikDebug::OnDisable() {
    // The callback captures this, so the subscription has to end before the component does.
    subscription_.Reset();
}

void PendravikDebug::OnLog(const std::string& condition, const std::string& stackTrace,
                           engine::LogType type) {
    if (type != engine::LogType::Exception)
        return;
    const double now = GetEngine().GetTime().UnscaledTime();
    // After an event at 10 s, an exception at 14.9 s is dropped and one at 15 s passes; dropped
    // ones do not extend the wait.
    if (lastEventTime_ && now - *lastEventTime_ < MinimumSpacing)
        return;
    auto library = library_.lock();
    // Before initialization the event would be dropped; it does not start the spacing.
    if (!library || library->GetState() != Pendravik::State::Initialized)
        return;
    try {
        // Set before the send, so a send that throws uses up the spacing too.
        lastEventTime_ = now;
        const PendravikEngineException report{GetEngine().ActiveScene().Name(), condition, stackTrace};
        library->SendEvent("engine_exception", engine::WriteJson(report));
    } catch (const std::exception& e) {
        engine::Console::Log(std::string("engine_exception could not be sent: ") + e.what());
    }
}

}  // namespace kit
