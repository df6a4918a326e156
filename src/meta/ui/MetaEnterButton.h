#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/guides/ITutorialHUDItem.h"

namespace game {

class MetaGameService;

// The level HUD's way into the arena: the black screen, with the world switch behind it. A lock
// overlay shows until a guide step reveals the button.
class MetaEnterButton : public engine::Component, public ITutorialHUDItem {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::GameObject> Lock;

    void Inject(const engine::Resolver& resolver) override;
    void Show(TutorialType step) override;
    engine::Vector3 Position() const override;

protected:
    void Start() override;

private:
    MetaGameService* gameService_ = nullptr;
};

// The arena HUD's way back to the level, behind the black screen as well.
class MetaExitButton : public engine::Component {
public:
    engine::Handle<engine::Button> Button;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    MetaGameService* gameService_ = nullptr;
};

}  // namespace game
