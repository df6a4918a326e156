#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace kit {

class Pendravik;

struct PendravikEngineException {
    std::string scene;
    std::string exception;
    std::string stackTrace;
    template <class V>
    void Visit(V& v) {
        v("scene", scene);
        v("exception", exception);
        v("stackTrace", stackTrace);
    }
};

// Sends engine exceptions to the studio as "engine_exception", at most one per 5 s of unscaled
// time. Listens to the engine's log stream while enabled.
class PendravikDebug : public engine::Component {
public:
    static constexpr double MinimumSpacing = 5.0;

    void Setup(std::weak_ptr<Pendravik> library) { library_ = std::move(library); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    std::weak_ptr<Pendravik> library_;
    engine::Subscription subscription_;
    std::optional<double> lastEventTime_;
};

}  // namespace kit
