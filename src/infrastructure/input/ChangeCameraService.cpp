/*
 * Switches the input between two cameras by one flag, which both stops the input service and picks
 * the camera handed to it.
 */
#include "infrastructure/input/ChangeCameraService.h"

#include "infrastructure/input/InputService.h"
#include "infrastructure/scenes/DataScene.h"
#include "meta/battle/MetaDataScene.h"

namespace game {

ChangeCameraService::ChangeCameraService(const DataScene& dataScene, InputService& input,
                                         engine::Handle<engine::Camera> metaCamera)
    : dataScene_(dataScene), input_(input), metaCamera_(metaCamera) {}

ChangeCameraService::ChangeCameraService(const DataScene& dataScene, InputService& input,
                                         const MetaDataScene& metaDataScene)
    : ChangeCameraService(dataScene, input, metaDataScene.Camera) {}

void ChangeCameraService::ChangeCam(bool isMeta) {
    input_.IsStop = isMeta;
    input_.ChangeCam(GetCamera(isMeta));
}

engine::Camera* ChangeCameraService::GetCamera(bool isMeta) const {
    // The level camera is read from the scene data at each call, the arena camera from the handle
    // copied at construction; either can come back null.
    return isMeta ? metaCamera_.Get() : dataScene_.MainCamera.Get();
}

}  // namespace game
