#pragma once

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/tween/Tween.h"
#include "infrastructure/enums/AdditiveActionId.h"

namespace game {

class AudioManager;
class ChangeCameraService;
class MetaDataScene;
class MetaUIManager;
class SceneLoader;
class UIManager;

// Switches the player between the level world and the arena: cameras, UI roots, the world state,
// sound and the arena camera's zoom.
class MetaGameService : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr float kZoomSeconds = 1;

    MetaGameService(MetaDataScene& sceneData, UIManager& uiManager, MetaUIManager& metaUIManager,
                    AudioManager* audioManager, ChangeCameraService& changeCameraService,
                    SceneLoader& sceneLoader);

    void Initialize() override;
    void Dispose() override;

    // The black screen, with the world switch behind it.
    void CreateBlackScreenPanel();
    // Into the arena from the level world, or back.
    void ChangeCam();
    // The arena's UI and camera with e, the level's without.
    void EnableRoot(bool e);
    void CameraZoom(float size);

    // With whether it is the first switch of this scene load.
    engine::Event<bool>& CameraChanged() { return cameraChanged_; }

private:
    void OnAdditiveSceneLoaded(AdditiveActionId id);

    MetaDataScene& sceneData_;
    UIManager& uiManager_;
    MetaUIManager& metaUIManager_;
    AudioManager* audioManager_;
    ChangeCameraService& changeCameraService_;
    SceneLoader& sceneLoader_;
    bool isFirstTime_ = true;
    engine::Event<bool> cameraChanged_;
    engine::Subscription additiveLoaded_;
    engine::Tween zoom_;
};

}  // namespace game
