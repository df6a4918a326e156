/*
 * Holds a level still until it is opened. Enter may show the first comic, then stops game time,
 * asks for the open popup and widens the camera; Exit starts a tween that brings the camera back.
 * Exit does not restart time itself, so the tween depends on a later state such as the loop state
 * to do that.
 */
#include "infrastructure/states/GameOpenState.h"

#include "engine/camera/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/windows/UIManager.h"
#include "progression/comics/ComicService.h"

namespace game {

void GameOpenState::Enter() {
    // The first comic tells the story before the very first level opens.
    if (comicService_ && comicService_->ComicShowed && SaveLoadService::Storage().GeneralData->FirstLaunch)
        comicService_->ComicShowed(0);
    engine_.GetTime().SetTimeScale(0);
    if (uiManager_)
        uiManager_->TryCreateWindow(WindowId::OpenPopup, UIContainerId::None);
    if (engine::Camera* camera = dataScene_.MainCamera.Get()) {
        startSize_ = camera->OrthographicSize();
        // The old size is kept first because Exit returns to it: a size of 5 becomes 7 here and
        // goes back to 5 over one second.
        camera->SetOrthographicSize(startSize_ + kZoomOut);
        zoomed_ = true;
    }
}

void GameOpenState::Exit() {
    // A tween left from an earlier exit is ended so that two do not drive the camera size
    // together.
    if (cameraTween_.IsActive())
        cameraTween_.KillAtNextUpdate();
    engine::Camera* camera = dataScene_.MainCamera.Get();
    // If Enter found no camera, startSize_ was never read and there is no size to return to.
    if (!zoomed_ || !camera)
        return;
    // Runs on game time: under a time scale of 0 it waits for play to start.
    cameraTween_ = engine_.Tweens()
                       .Virtual(camera->OrthographicSize(), startSize_, kZoomBackSeconds,
                                [target = engine::Handle<engine::Camera>(camera)](float size) {
                                    // The camera may be destroyed while the tween runs, so the
                                    // handle is checked at every step.
                                    if (engine::Camera* c = target.Get())
                                        c->SetOrthographicSize(size);
                                })
                       .SetLink(camera->GetGameObject());
}

}  // namespace game
