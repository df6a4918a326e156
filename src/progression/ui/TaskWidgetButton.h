/*
 * Declares a component that ties a button to the switcher of its looks; the action and the state
 * come from the caller, and the haptics pointer is not owned and stays null until Inject.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "infrastructure/enums/ButtonStateType.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"

namespace adapters {
class IHaptics;
}

namespace game {

// The button of an event task row with its looks.
class TaskWidgetButton : public engine::Component {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;

    void Inject(const engine::Resolver& resolver) override;
    void Init(std::function<void()> action);
    void ChangeState(ButtonStateType state);

private:
    adapters::IHaptics* haptics_ = nullptr;
};

}  // namespace game
