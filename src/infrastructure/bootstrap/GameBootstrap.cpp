/*
 * Takes its services in Inject, loads the save in Awake and requests the level and arena scenes in
 * Start. Inject must run first, as the later steps use its pointers unchecked.
 */
#include "infrastructure/bootstrap/GameBootstrap.h"

#include <fmt/format.h>

#include "adapters/device/Haptics.h"
#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

void GameBootstrap::Inject(const engine::Resolver& resolver) {
    saveLoad_ = &resolver.Resolve<SaveLoadService>();
    sceneLoader_ = &resolver.Resolve<SceneLoader>();
    // Haptics and the tutorial setting are optional; without the setting the tutorial stays on.
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
    if (const auto* setting = resolver.TryResolve<TutorialSetting>())
        tutorial_ = setting->Enabled;
}

void GameBootstrap::Awake() {
    saveLoad_->Load();
    // The saved vibration switch can be applied only after the load above.
    if (haptics_)
        haptics_->SetEnabled(SaveLoadService::Storage().GeneralData->VibroEnable);
}

void GameBootstrap::Start() {
    // Set before the scenes are requested, so their objects already see the final value.
    EnableTutorial = tutorial_;
    sceneLoader_->LoadWithAdditive(LevelSceneToLoad(), std::string(SceneLoader::kMetaScene),
                                   AdditiveActionId::None);
}

std::string GameBootstrap::LevelSceneToLoad() const {
    std::string scene = GameExtensions::GetCurrentLevel();
    if (!sceneLoader_->HasScene(scene)) {
        engine::Console::LogError(fmt::format(
            "GameBootstrap: the saved level '{}' has no scene; starting '{}'", scene, kFirstLevelScene));
        scene = kFirstLevelScene;
    }
    return scene;
}

}  // namespace game
