#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/ticks/MonoCache.h"

namespace game {

struct DataScene;

// A world-space label that keeps its face to the scene's camera (the arena's in the arena scene):
// after every frame its forward axis points away from the camera, its up axis stays on the world's
// up side.
class UILookAtCameraRotation : public MonoCache, public ILateTick {
public:
    void Inject(const engine::Resolver& resolver) override;
    void LateTick() override;

    engine::Camera* TargetCamera() const { return _targetCamera.Get(); }

protected:
    void Start() override;

private:
    // The scene's context owns it and outlives the scene's objects.
    const DataScene* _dataScene = nullptr;
    engine::Handle<engine::Camera> _metaCamera;
    engine::Handle<engine::Camera> _targetCamera;
};

}  // namespace game
