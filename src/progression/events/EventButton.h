#pragma once

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "infrastructure/countdown/UITimer.h"
#include "progression/guides/ITutorialHUDItem.h"

namespace adapters {
class IHaptics;
}

namespace game {

class EventService;

// The HUD's event button: the running event's icon and time left, the entry panel in the main
// world and the exit panel in an event world.
class EventButton : public engine::Component, public ITutorialHUDItem {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Image> ButtonImage;
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::Image> Icon;
    engine::Handle<UITimer> Timer;
    const engine::Sprite* NormalSprite = nullptr;
    const engine::Sprite* ActiveSprite = nullptr;
    engine::Handle<engine::GameObject> Lock;

    void Inject(const engine::Resolver& resolver) override;
    void Show(TutorialType step) override;
    engine::Vector3 Position() const override;

protected:
    void Start() override;

private:
    void OnClick();

    EventService* service_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
};

}  // namespace game
