/*
 * Connects the daily reward window to DailyRewardService. On opening it writes the title and gives
 * each widget the service and its day; while enabled it listens for Completed and refreshes the
 * widgets. Without a service it opens with nothing filled in.
 */
#include "progression/daily/DailyRewardPanel.h"

#include "engine/di/Context.h"
#include "progression/daily/DailyRewardService.h"

namespace game {

void DailyRewardPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    service_ = resolver.TryResolve<DailyRewardService>();
}

void DailyRewardPanel::OpenComplete() {
    WindowsWithContent::OpenComplete();
    if (!service_)
        return;
    if (engine::Text* title = TitleText.Get())
        title->SetText(service_->DailyRewards().WindowName);
    for (size_t i = 0; i < Widgets.size(); ++i) {
        // The position in Widgets is the day index, so the list has to follow the order of the
        // days.
        if (DailyRewardWidget* widget = Widgets[i].Get())
            widget->Init(*service_, i);
    }
}

void DailyRewardPanel::OnEnable() {
    WindowsWithContent::OnEnable();
    // The callback captures this, so the subscription lasts only from OnEnable to OnDisable.
    if (service_)
        completed_ = service_->Completed.Subscribe([this] { RefreshAll(); });
}

void DailyRewardPanel::OnDisable() {
    completed_.Reset();
    WindowsWithContent::OnDisable();
}

void DailyRewardPanel::RefreshAll() {
    for (const auto& handle : Widgets) {
        if (DailyRewardWidget* widget = handle.Get())
            widget->Refresh();
    }
}

}  // namespace game
