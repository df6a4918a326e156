#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "infrastructure/enums/ButtonStateType.h"
#include "infrastructure/widgets/ButtonWithText.h"

namespace engine {
class ResourceStore;
}

namespace game {

class ActiveSkillService;
class ButtonStateSwitcher;
class SwitchSpritesWithIcon;
class UIMinAndSecTimer;

// The favourite product's card: the product chosen, the phase's countdown, and the one button that
// selects, starts or stops it.
class ActiveSkillWidget : public engine::Component {
public:
    // The start button; the guide points at it.
    engine::Handle<ButtonWithText> Button;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;
    engine::Handle<engine::GameObject> ActiveIcon;
    engine::Handle<engine::Image> ProductIcon;
    engine::Handle<engine::GameObject> Cross;
    engine::Handle<UIMinAndSecTimer> Timer;
    engine::Handle<engine::Button> ProductButton;
    engine::Handle<SwitchSpritesWithIcon> SkillIconSwitchSprite;
    engine::Handle<SwitchSpritesWithIcon> FrameSwitchSprite;

    void Inject(const engine::Resolver& resolver) override;

    void Init(ActiveSkillService& service);
    void UpdateInfo();
    ButtonStateType State() const { return state_; }

private:
    void SetState(ButtonStateType state);
    void Show(const engine::Handle<engine::GameObject>& object, bool shown);

    ActiveSkillService* _activeSkillService = nullptr;  // the scene's, which outlives the window
    engine::ResourceStore* store_ = nullptr;
    ButtonStateType state_ = ButtonStateType::None;
};

}  // namespace game
