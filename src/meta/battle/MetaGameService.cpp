/*
 * Keeps the two worlds' cameras, UI roots and the shared world state in step, so that one world's
 * UI is on while the other's is off. A switch comes from the black screen panel's callback, from
 * the scene loader's event once Initialize has subscribed, or from a direct call, and each of them
 * runs through ChangeCam. The direction is read from GameExtensions::CurrentWorldState, not from a
 * member.
 */
#include "meta/battle/MetaGameService.h"

#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/input/ChangeCameraService.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/UIManager.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/ui/MetaBlackScreenPanel.h"

namespace game {

MetaGameService::MetaGameService(MetaDataScene& sceneData, UIManager& uiManager, MetaUIManager& metaUIManager,
                                 AudioManager* audioManager, ChangeCameraService& changeCameraService,
                                 SceneLoader& sceneLoader)
    : sceneData_(sceneData),
      uiManager_(uiManager),
      metaUIManager_(metaUIManager),
      audioManager_(audioManager),
      changeCameraService_(changeCameraService),
      sceneLoader_(sceneLoader) {}

void MetaGameService::Initialize() {
    additiveLoaded_ = sceneLoader_.OnAdditiveSceneLoaded().Subscribe(
        [this](AdditiveActionId id) { OnAdditiveSceneLoaded(id); });
}

void MetaGameService::Dispose() {
    // The handler holds a bare pointer to this service, so the subscription must end with it.
    additiveLoaded_.Reset();
    zoom_.Kill();
}

void MetaGameService::CreateBlackScreenPanel() {
    auto* panel = metaUIManager_.CreateWindow<MetaBlackScreenPanel>(WindowId::MetaBlackScreenPanel,
                                                                    UIContainerId::None);
    if (panel)
        panel->Init([this] { ChangeCam(); });
}

void MetaGameService::ChangeCam() {
    const bool first = isFirstTime_;
    // Cleared before the event, so a handler that switches again raises false. The event also
    // precedes the change of world state: its handlers still read the old world.
    isFirstTime_ = false;
    cameraChanged_.Raise(first);
    // True when the arena is the target: from Core it is true and the arena comes on, from Meta it
    // is false and the level returns.
    const bool isMeta = GameExtensions::CurrentWorldState != WorldState::Meta;
    changeCameraService_.ChangeCam(isMeta);
    GameExtensions::CurrentWorldState = isMeta ? WorldState::Meta : WorldState::Core;
    // The product-analytics enter and exit events join here with the game analytics.
    if (audioManager_)
        audioManager_->EnableSounds();
    EnableRoot(isMeta);
}

void MetaGameService::EnableRoot(bool e) {
    metaUIManager_.EnableRoot(e, sceneData_.Camera.Get());
    uiManager_.EnableRoot(!e, changeCameraService_.GetCamera(false));
}

void MetaGameService::CameraZoom(float size) {
    engine::Camera* camera = sceneData_.Camera.Get();
    if (!camera)
        return;
    // A zoom still running would pull the size towards its old target at the same time.
    zoom_.Kill();
    zoom_ = engine::TweenOrthoSize(*camera, size, kZoomSeconds).SetLink(camera->GetGameObject());
}

void MetaGameService::OnAdditiveSceneLoaded(AdditiveActionId id) {
    if (id == AdditiveActionId::None)
        return;
    // Ids other than the two below still switch the world, just without a window.
    ChangeCam();
    if (id == AdditiveActionId::ShowMetaSkillsPanel)
        metaUIManager_.CreateWindow(WindowId::MetaSkillsPanel, UIContainerId::None);
    else if (id == AdditiveActionId::ShowMetaForgePanel)
        metaUIManager_.CreateWindow(WindowId::MetaAnvilPanel, UIContainerId::None);
}

}  // namespace game
