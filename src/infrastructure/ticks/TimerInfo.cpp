/*
 * Opens a timer window through the injected UIManager and starts it at the target's position, or
 * at the component's own when no target is there. Without a UIManager it does nothing.
 */
#include "infrastructure/ticks/TimerInfo.h"

#include "engine/di/Context.h"
#include "infrastructure/ticks/ITimerWidget.h"
#include "infrastructure/windows/UIManager.h"

namespace game {

void TimerInfo::Inject(const engine::Resolver& resolver) {
    uiManager_ = resolver.TryResolve<UIManager>();
}

void TimerInfo::CreateTimer(float seconds) {
    if (!uiManager_)
        return;
    WindowBase* window = uiManager_->CreateWindow(WindowId::TimerWidget, UIContainerId::None);
    // Null for a missing window and for one of another class; neither is started.
    if (auto* timer = dynamic_cast<ITimerWidget*>(window)) {
        const engine::Transform* target = Target.Get();
        timer->Init(seconds, target ? target->Position() : GetTransform().Position());
    }
}

}  // namespace game
