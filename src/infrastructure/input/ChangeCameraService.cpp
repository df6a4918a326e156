#include "infrastructure/input/ChangeCameraService.h"

#include "infrastructure/input/InputService.h"
#include "infrastructure/scenes/DataScene.h"

namespace game {

ChangeCameraService::ChangeCameraService(const DataScene& dataScene, InputService& input,
                                         engine::Handle<engine::Camera> metaCamera)
    : dataScene_(dataScene), input_(input), metaCamera_(metaCamera) {}

void ChangeCameraService::ChangeCam(bool isMeta) {
    input_.IsStop = isMeta;
    input_.ChangeCam(GetCamera(isMeta));
}

engine::Camera* ChangeCameraService::GetCamera(bool isMeta) const {
    return isMeta ? metaCamera_.Get() : dataScene_.MainCamera.Get();
}

}  // namespace game
