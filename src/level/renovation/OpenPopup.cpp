/*
 * Shows the level's picture from before the renovation and waits for the press, which enters the
 * game loop, marks the level as open in the saved data, plays the confetti and closes the popup.
 * Inject has to run before Start, which reads the scene data. A missing reference skips only its
 * own step.
 */
#include "level/renovation/OpenPopup.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GameStateMachine.h"

namespace game {

void OpenPopup::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _dataScene = resolver.TryResolve<DataScene>();
    _gameStateMachine = resolver.TryResolve<GameStateMachine>();
}

void OpenPopup::Start() {
    if (engine::Image* icon = Icon.Get(); icon && _dataScene && _dataScene->DataRenovate)
        icon->SetSprite(_dataScene->DataRenovate->BeforeSprite);
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<OpenPopup>(this)] {
            if (OpenPopup* p = self.Get())
                p->Press();
        });
}

void OpenPopup::Press() {
    if (_gameStateMachine)
        _gameStateMachine->Enter<GameLoopState>();
    SaveLoadService::Storage().OtherData.LevelIsOpen = true;
    if (_dataScene) {
        if (engine::ParticleSystem* confetti = _dataScene->Confetti.Get())
            confetti->Play();
    }
    Close();
}

}  // namespace game
