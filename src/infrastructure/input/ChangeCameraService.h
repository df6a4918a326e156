#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"

namespace game {

struct DataScene;
class InputService;
class MetaDataScene;

// Points the input at the level camera or at the arena camera; the input stops while the arena
// is shown.
class ChangeCameraService {
public:
    ChangeCameraService(const DataScene& dataScene, InputService& input,
                        engine::Handle<engine::Camera> metaCamera);
    // The arena camera of the arena scene's data.
    ChangeCameraService(const DataScene& dataScene, InputService& input, const MetaDataScene& metaDataScene);

    void ChangeCam(bool isMeta);
    engine::Camera* GetCamera(bool isMeta) const;

private:
    const DataScene& dataScene_;
    InputService& input_;
    engine::Handle<engine::Camera> metaCamera_;
};

}  // namespace game
