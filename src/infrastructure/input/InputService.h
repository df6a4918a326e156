#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Vector.h"
#include "infrastructure/input/InputSettings.h"

namespace engine {
class Engine;
struct Touch;
}  // namespace engine

namespace game {

struct DataScene;
class WindowsService;

// The first finger pans the camera along the world z axis, within the scene's bounds, and glides
// on after release; a tap closes the open windows (but the HUD), then clicks the world object under
// it (IClickable) or raises EmptyClick.
// Ticked by the scene's container after the frame's input.
class InputService : public engine::IInitializable, public engine::ITickable {
public:
    static constexpr float kInertiaLength = 5;
    // The glide loses its speed over this much game time.
    static constexpr float kInertiaDamping = 1.5f;

    InputService(const DataScene& dataScene, engine::Engine& engine, const InputSettings* settings,
                 WindowsService* windows = nullptr);

    // While set the service does nothing at all (the arena is shown).
    bool IsStop = false;
    // Added to the low and the high end of the camera's allowed z range.
    float CameraBoundExtraPaddingMin = 0;
    float CameraBoundExtraPaddingMax = 0;

    // A tap that hit no collider.
    engine::Event<>& EmptyClick() { return emptyClick_; }

    // Takes the scene camera and clamps it into its bounds; multi-touch goes off.
    void Initialize() override;
    void Tick() override;
    // The camera to work with from now on.
    void ChangeCam(engine::Camera* camera);

    engine::Camera* CurrentCamera() const { return camera_.Get(); }
    bool Gliding() const { return inertia_; }

private:
    void Pan(engine::Vector2 position);
    void ClampCamera(engine::Transform& camera) const;
    void Track(const engine::Touch& touch);
    bool EndsAsTap(const engine::Touch& touch) const;
    void Click(engine::Vector2 position);

    const DataScene& dataScene_;
    engine::Engine& engine_;
    WindowsService* windows_;
    float tapMaxMove_;
    engine::Handle<engine::Camera> camera_;
    engine::Event<> emptyClick_;

    engine::Vector2 lastPanPosition_;
    engine::Vector3 velocity_;
    bool inertia_ = false;
    float inertiaTime_ = 0;

    // The first finger's way since it went down, for telling a tap from a swipe.
    int trackedFinger_ = -1;
    engine::Vector2 pressPosition_;
    float farthestMove_ = 0;
};

}  // namespace game
