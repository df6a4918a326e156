/*
 * Passes a row's click action and look on to the button and its state switcher, skipping either
 * when its handle is empty. Inject comes before Init, which hands over haptics_ as it is then.
 */
#include "progression/ui/TaskWidgetButton.h"

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"

namespace game {

void TaskWidgetButton::Inject(const engine::Resolver& resolver) {
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void TaskWidgetButton::Init(std::function<void()> action) {
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(*button, std::move(action), haptics_);
}

void TaskWidgetButton::ChangeState(ButtonStateType state) {
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(state);
}

}  // namespace game
