/*
 * Two buttons that ask the game service for the black screen, one to enter the arena and one to
 * leave it. They share one click binding; the enter button also serves the guide, which unlocks it
 * and reads its position.
 */
#include "meta/ui/MetaEnterButton.h"

#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "meta/battle/MetaGameService.h"

namespace game {

namespace {

// The world switch behind the black screen, while the owner lives.
void BindSwitch(engine::Button* button, engine::Handle<engine::Object> owner, MetaGameService* gameService) {
    if (!button)
        return;
    // The service pointer is copied at Start, so injection has to come first; the owner's handle
    // stops a click that arrives after its component is gone.
    AudioExtensions::ClickWithSound(*button, [gameService, owner] {
        if (owner.Get() && gameService)
            gameService->CreateBlackScreenPanel();
    });
}

}  // namespace

void MetaEnterButton::Inject(const engine::Resolver& resolver) {
    gameService_ = resolver.TryResolve<MetaGameService>();
}

void MetaEnterButton::Start() {
    BindSwitch(Button.Get(), engine::Handle<engine::Object>(this), gameService_);
}

void MetaEnterButton::Show(TutorialType /*step*/) {
    if (engine::GameObject* lock = Lock.Get())
        lock->SetActive(false);
}

engine::Vector3 MetaEnterButton::Position() const {
    const engine::Button* button = Button.Get();
    // Without a button the guide points at the component itself.
    return button ? button->GetTransform().Position() : GetTransform().Position();
}

void MetaExitButton::Inject(const engine::Resolver& resolver) {
    gameService_ = resolver.TryResolve<MetaGameService>();
}

void MetaExitButton::Start() {
    BindSwitch(Button.Get(), engine::Handle<engine::Object>(this), gameService_);
}

}  // namespace game
