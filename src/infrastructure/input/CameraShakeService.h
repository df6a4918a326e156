#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace engine {
class Engine;
}

namespace game {

struct DataScene;
class RoutineRunner;

// Shakes the level camera for a moment on the routine runner, then puts it back.
class CameraShakeService {
public:
    CameraShakeService(const DataScene& dataScene, RoutineRunner& runner, engine::Engine& engine);

    // Stops a running shake and starts a new one: for `duration` seconds of game time the camera
    // stands up to `magnitude` off its place in local x and y, drawn anew every frame.
    void Shake(float duration, float magnitude);
    // Only when the camera's world z is within `distance` of the source's.
    void Shake(float duration, float magnitude, engine::Vector3 source, float distance);

private:
    // Shared with the running routine, which must not reach the service: it may outlive the scene.
    struct State {
        bool running = false;
        engine::Vector3 rest;
    };

    static engine::Routine Run(engine::Handle<engine::Transform> camera, engine::Vector3 start, float restX,
                               float duration, float magnitude, engine::Engine* engine,
                               std::shared_ptr<State> state);

    engine::Handle<engine::Transform> camera_;
    float restX_ = 0;
    RoutineRunner& runner_;
    engine::Engine& engine_;
    engine::RoutineHandle routine_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace game
