/*
 * Shows the running event from inside its world: a task row for each rewarded subtask, the claimed
 * count and the time left. The panel creates the rows from the subtask service's list, and each
 * row keeps a pointer to the task it was given. A claim goes from the row's button to the service,
 * whose Completed event makes the rows redraw and the panel recount. Both classes subscribe when
 * enabled and let go when disabled, so hidden windows do no work for finished tasks.
 */
#include "progression/events/EventExitPanel.h"

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/windows/UIManager.h"
#include "level/wallet/WalletService.h"
#include "progression/events/DataEvent.h"
#include "progression/events/EventService.h"
#include "progression/rewards/DataReward.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"

namespace game {

void EventTaskWidget::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    subTasks_ = resolver.TryResolve<LevelSubTaskService>();
}

void EventTaskWidget::Init(SubTask& task) {
    task_ = &task;
    const SubTaskData* data = task.Data();
    const DataReward* reward = data ? data->Reward.get() : nullptr;
    // The amount is written only for a task with a reward; a currency without a glyph shows the
    // bare number.
    if (engine::Text* count = CountText.Get(); count && reward) {
        const std::string* glyph = GameProperties::CurrencyText().Find(reward->Type());
        count->SetSpriteSheet(reward->TextSpriteAsset);
        count->SetText((glyph ? *glyph : std::string()) + WalletService::ConvertMoney(reward->Count()));
    }
    if (engine::Text* description = DescriptionText.Get())
        description->SetText(data ? data->Description : std::string());
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(data ? data->Icon : nullptr);
    if (TaskWidgetButton* button = ClaimButton.Get())
        button->Init([this] { Claim(); });
    ShowState();
    // OnEnable may already have run before task_ was set, in which case it could not subscribe.
    // Calling it again here makes up for that, and the Active check keeps a second subscription
    // from being made.
    OnEnable();
}

void EventTaskWidget::OnEnable() {
    WindowBase::OnEnable();
    if (subTasks_ && task_ && !completed_.Active())
        completed_ = subTasks_->Completed().Subscribe([this](SubTask&) { ShowState(); });
}

void EventTaskWidget::OnDisable() {
    completed_.Reset();
    WindowBase::OnDisable();
}

void EventTaskWidget::ShowState() {
    if (!task_)
        return;
    const int count = task_->Data() ? task_->Data()->Count : 0;
    engine::Text* progress = ProgressText.Get();
    engine::Image* fill = Fill.Get();
    engine::Text* reward = CountText.Get();
    if (progress)
        progress->SetText(fmt::format("{}/{}", task_->Value(), count));
    // A value of 3 with a count of 4 gives "3/4" and a fill of 0.75. A task without data counts as
    // 0 and gets an empty bar instead of a division by zero.
    if (fill)
        fill->SetFillAmount(count > 0 ? static_cast<float>(task_->Value()) / static_cast<float>(count) : 0);
    // Check and bar are switched off first, so each state below turns on just what it needs and
    // nothing stays from the state shown before.
    if (engine::GameObject* check = Check.Get())
        check->SetActive(false);
    engine::GameObject* bar = Bar.Get();
    if (bar)
        bar->SetActive(false);
    TaskWidgetButton* button = ClaimButton.Get();
    switch (task_->State()) {
        case SubtaskState::Progress:
            if (bar)
                bar->SetActive(true);
            if (button)
                button->ChangeState(ButtonStateType::None);
            break;
        case SubtaskState::Reward:
            if (button)
                button->ChangeState(ButtonStateType::Active);
            break;
        // The fill, progress and reward objects hidden here are not switched on again by this
        // method, so Complete has to be a task's last state for as long as the row exists.
        case SubtaskState::Complete:
            if (button)
                button->ChangeState(ButtonStateType::Inactive);
            if (fill)
                fill->GetGameObject().SetActive(false);
            if (progress)
                progress->GetGameObject().SetActive(false);
            if (reward)
                reward->GetGameObject().SetActive(false);
            if (engine::GameObject* check = Check.Get())
                check->SetActive(true);
            break;
        case SubtaskState::None:
            break;
    }
}

void EventTaskWidget::Claim() {
    // The state is tested at the moment of the click, so a claim on a task that is still in
    // progress or already complete does nothing.
    if (!task_ || !subTasks_ || task_->State() != SubtaskState::Reward)
        return;
    subTasks_->CompleteSubTask(*task_);
    ShowState();
}

void EventExitPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    subTasks_ = resolver.TryResolve<LevelSubTaskService>();
    service_ = resolver.TryResolve<EventService>();
}

void EventExitPanel::Init(const DataEvent& dataEvent) {
    dataEvent_ = &dataEvent;
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(dataEvent.Icon);
    if (engine::Text* name = NameText.Get())
        name->SetText(dataEvent.Name);
    if (engine::Text* description = DescriptionText.Get())
        description->SetText(dataEvent.Description);
    rewarded_ = 0;
    engine::Transform* parent = TasksParent.Get();
    if (subTasks_ && parent && _uiManager) {
        for (const auto& task : subTasks_->AllSubtasks()) {
            // ShowCount applies this same filter. The two must stay alike, or the claimed number
            // and the total would count different tasks.
            if (!task->Data() || !task->Data()->Reward)
                continue;
            if (auto* widget = _uiManager->CreateWindow<EventTaskWidget>(WindowId::EventTaskWidget, *parent))
                widget->Init(*task);
            // Counted even when no row could be created, because the total speaks of tasks and not
            // of widgets.
            ++rewarded_;
        }
    }
    // Has to follow the loop, since the text uses the finished total in rewarded_.
    ShowCount();
    OnEnable();
    if (EventEnterButton* button = EnterButton.Get())
        button->Init(&dataEvent);
    if (UITimer* timer = Timer.Get()) {
        timer->ExtraText = std::string(kTimerPrefix);
        timer->Init(service_ ? service_->ReverseTimer() : nullptr);
    }
}

void EventExitPanel::OnEnable() {
    WindowsWithContent::OnEnable();
    // dataEvent_ doubles as the sign that Init has run; before that there is no total to show, so
    // an early enable does not subscribe.
    if (subTasks_ && dataEvent_ && !completed_.Active())
        completed_ = subTasks_->Completed().Subscribe([this](SubTask&) { ShowCount(); });
}

void EventExitPanel::OnDisable() {
    completed_.Reset();
    WindowsWithContent::OnDisable();
}

// Claimed rewarded tasks over rewarded tasks.
void EventExitPanel::ShowCount() {
    int claimed = 0;
    if (subTasks_) {
        for (const auto& task : subTasks_->AllSubtasks()) {
            // With five tasks, four of them rewarded and one of those complete, the text reads
            // "1/4".
            if (task->Data() && task->Data()->Reward && task->State() == SubtaskState::Complete)
                ++claimed;
        }
    }
    if (engine::Text* text = RewardsCountText.Get())
        text->SetText(fmt::format("{}/{}", claimed, rewarded_));
}

}  // namespace game
