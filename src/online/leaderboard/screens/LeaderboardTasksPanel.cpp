/*
 * Runs the tasks tab: the panel sets up the day buttons once and replaces the task rows whenever a
 * day is chosen. Inject must come before Start, which prepares the target, the own row and the
 * buttons, builds day 0 and subscribes to the wallet last. Rows and target share one
 * LeaderboardService and read their state from it at each refresh instead of keeping a copy. A
 * claim goes from a button through its row or the target to the service, and a shields change
 * refreshes the own row, the target and the rows.
 */
#include "online/leaderboard/screens/LeaderboardTasksPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/countdown/DaysHoursMinutesUITimer.h"
#include "infrastructure/helpers/UIBuyInfo.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "level/wardrobe/panels/ItemWidgets.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/screens/LeaderboardPlacePanel.h"
#include "online/leaderboard/screens/LeaderboardRewardWidget.h"
#include "online/profile/ProfileService.h"

namespace game {

namespace {

constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.7f;

void Switch(const engine::Handle<ButtonStateSwitcher>& switcher, ButtonStateType state) {
    // An empty handle is passed over, so callers need no check of their own.
    if (ButtonStateSwitcher* s = switcher.Get())
        s->Switch(state);
}

}  // namespace

// ---- day button --------------------------------------------------------------------------------

void LeaderboardDayButton::Init(std::function<void(int)> action, int index, bool enabled,
                                std::function<bool()> hasReward) {
    _isEnabled = enabled;
    // The index counts from zero and the label from one: index 0 reads "1 Day".
    if (engine::Text* text = _textMesh.Get())
        text->SetText(fmt::format("{0} Day", index + 1));
    if (UIBuyInfo* badge = _buyInfo.Get())
        badge->Init(std::move(hasReward));
    Switch(_buttonStateSwitcher, enabled ? ButtonStateType::Active : ButtonStateType::Inactive);
    // The index is captured with the action, so one shared action can tell which day was pressed.
    // The handler is attached whatever `enabled` says.
    if (engine::Button* button = SwitcherButton(_buttonStateSwitcher))
        AudioExtensions::ClickWithSound(*button, [action = std::move(action), index] { action(index); });
}

void LeaderboardDayButton::ButtonSwitch(int day) {
    // Without this return, choosing another day would turn a disabled button from Inactive to
    // Active.
    if (!_isEnabled)
        return;
    // The day is compared with the button's place under its parent, not with the index given to
    // Init. The buttons must therefore be the parent's first children, in the same order as
    // _dayButtons: day 2 marks the third child. Stop serves as the selected look.
    const bool selected = day == GetTransform().SiblingIndex();
    Switch(_buttonStateSwitcher, selected ? ButtonStateType::Stop : ButtonStateType::Active);
}

// ---- task row ----------------------------------------------------------------------------------

void LeaderboardTasksRewardWidget::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
}

void LeaderboardTasksRewardWidget::Init(const LeaderboardTaskData& data, const LeaderboardTaskPersistentData& task,
                                        LeaderboardService& service) {
    // Only the address of `data` is kept, so it must outlive the row; from the task just the day
    // and index are copied, which are enough to find it again.
    _data = &data;
    day_ = task.day;
    index_ = task.index;
    _leaderboardService = &service;
    if (engine::Text* description = _description.Get()) {
        // A task id without a description text shows its enum name instead.
        const std::string* text = GameProperties::LeaderboardTasksDescriptions().Find(data.TaskId);
        description->SetText(text ? *text : std::string(engine::EnumName(data.TaskId)));
    }
    CallOnTap(SwitcherButton(_switcher), *this, &LeaderboardTasksRewardWidget::GetRewards);
    // Without the context from Inject the row still works but has no reward cards. The returned
    // handles are not kept, so a second Init on the same row would add a second set of cards; the
    // panel makes new rows instead.
    if (engine::Transform* content = _rewardsContent.Get(); content && _rewardWidget && context_)
        LeaderboardRewardWidget::Create(*context_, *_rewardWidget, *content, data.Rewards);
    UpdateInfo();
}

const LeaderboardTaskPersistentData* LeaderboardTasksRewardWidget::Task() const {
    if (!_leaderboardService)
        return nullptr;
    // The day's list is fetched at every call, so the pointer returned is for immediate use and
    // should not be stored across calls that change the service's tasks.
    for (const LeaderboardTaskPersistentData* task : _leaderboardService->GetDayTasks(day_)) {
        if (task->index == index_)
            return task;
    }
    return nullptr;
}

void LeaderboardTasksRewardWidget::UpdateInfo() {
    const LeaderboardTaskPersistentData* task = Task();
    // A task that is no longer found counts as None: the button is inactive, the cover is hidden
    // and the count starts at 0. A task with value 3 and quantity 5 reads "3/5".
    const SubtaskState state = task ? task->state : SubtaskState::None;
    Switch(_switcher, state == SubtaskState::Reward ? ButtonStateType::Active : ButtonStateType::Inactive);
    if (engine::Text* count = _count.Get(); count && _data)
        count->SetText(fmt::format("{0}/{1}", task ? task->value : 0, _data->Quantity));
    if (engine::GameObject* cover = _blackScreen.Get())
        cover->SetActive(state == SubtaskState::Complete);
}

void LeaderboardTasksRewardWidget::GetRewards() {
    const LeaderboardTaskPersistentData* task = Task();
    if (!task || !_leaderboardService)
        return;
    const LeaderboardTaskPersistentData claimed = *task;  // the service may rewrite the list
    _leaderboardService->GetReward(claimed);
    // Looks the task up again, so the row shows the state the service left after the claim.
    UpdateInfo();
}

// ---- weekly target -----------------------------------------------------------------------------

void LeaderboardScoreTargetWidget::Init(LeaderboardService& service) {
    _leaderboardService = &service;
    // Hidden before the refresh because UpdateInfo only ever shows the mark, in state 2, and has
    // no branch that hides it.
    if (engine::GameObject* mark = _icon.Get())
        mark->SetActive(false);
    UpdateInfo();
    BlueprintWidget* card = _widget.Get();
    const DataItem* item = service.WeeklyRewardItem();
    if (card && item) {
        // The callback holds a handle instead of `this`, so a pick that arrives after the widget
        // is gone finds null and does nothing.
        const engine::Handle<LeaderboardScoreTargetWidget> self(this);
        // The card gets its own copy of the item and so does not depend on how long the service
        // keeps its one.
        card->Init(std::make_shared<DataItem>(*item), [self](const DataItemPtr& picked) {
            LeaderboardScoreTargetWidget* widget = self.Get();
            if (widget && picked)
                widget->GetReward(*picked);
        });
    }
}

void LeaderboardScoreTargetWidget::SetCardPressable(bool pressable) {
    BlueprintWidget* card = _widget.Get();
    if (engine::Button* button = card ? card->Button.Get() : nullptr)
        button->SetInteractable(pressable);
}

void LeaderboardScoreTargetWidget::UpdateInfo() {
    if (!_leaderboardService)
        return;
    const LeaderboardLeagueData* league = _leaderboardService->CurrentLeagueData();
    // Without a league the target is 0, which the bar below shows as full.
    const double target = league ? league->LeaderboardWeeklyRewardData.Score : 0;
    const double score = _leaderboardService->Score();
    if (engine::Text* text = _score.Get())
        text->SetText(WalletService::ConvertMoney(score) + " / " + WalletService::ConvertMoney(target));
    // A score of 50 against a target of 200 fills 0.25 of the bar. The check on the target also
    // keeps the division away from zero.
    if (engine::Image* bar = _barFill.Get())
        bar->SetFillAmount(target > 0 ? static_cast<float>(score / target) : 1.0f);
    BlueprintWidget* card = _widget.Get();
    // State 2 swaps the card for the mark, and GetReward takes it as the sign that the claim went
    // through. State 1 makes the card pressable and starts the pulse. In other states the card
    // cannot be pressed.
    switch (_leaderboardService->ScoreRewardState()) {
        case 2:
            SetCardPressable(false);
            if (card)
                card->GetGameObject().SetActive(false);
            if (engine::GameObject* mark = _icon.Get())
                mark->SetActive(true);
            _tweener.Kill();
            break;
        case 1:
            SetCardPressable(true);
            // UpdateInfo runs again at each shields change; without the IsActive check every run
            // would start another tween on the same card.
            if (card && !_tweener.IsActive()) {
                // The card swings between its own scale and 1.15, taking 0.7 seconds each way,
                // until the tween is killed. The link ties the tween to the card's object.
                _tweener = engine::TweenScale(card->GetTransform(), kPulseScale, kPulseSeconds)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .SetLink(card->GetGameObject());
            }
            break;
        default:
            SetCardPressable(false);
            break;
    }
}

void LeaderboardScoreTargetWidget::GetReward(const DataItem& item) {
    if (!_leaderboardService)
        return;
    _leaderboardService->GetWeeklyReward(item);
    if (_leaderboardService->ScoreRewardState() != 2)
        return;  // not reached: nothing was given
    // Gives the same view as state 2 in UpdateInfo at once, but leaves the score text and bar for
    // the next refresh.
    _tweener.Kill();
    if (BlueprintWidget* card = _widget.Get())
        card->GetGameObject().SetActive(false);
    if (engine::GameObject* mark = _icon.Get())
        mark->SetActive(true);
}

// ---- tasks tab ---------------------------------------------------------------------------------

void LeaderboardTasksPanel::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    // Each service may be null here, so the methods below check before using one.
    _leaderboardService = resolver.TryResolve<LeaderboardService>();
    _profileService = resolver.TryResolve<ProfileService>();
    _walletService = resolver.TryResolve<WalletService>();
}

void LeaderboardTasksPanel::Start() {
    LeaderboardService* service = _leaderboardService;
    if (!service)
        return;
    if (LeaderboardScoreTargetWidget* target = _scoreTargetWidget.Get())
        target->Init(*service);
    if (engine::Text* name = _leagueName.Get()) {
        const LeaderboardLeagueData* league = service->CurrentLeagueData();
        name->SetText(league ? std::string(engine::EnumName(league->leagueType)) : std::string());
    }
    if (LeaderboardProfileInfo* own = _profileInfo.Get())
        own->Initialize(*service, _profileService);
    // The day buttons keep their callbacks, so these hold a handle to the panel and check it at
    // each press.
    const engine::Handle<LeaderboardTasksPanel> self(this);
    for (size_t i = 0; i < _dayButtons.size(); ++i) {
        LeaderboardDayButton* button = _dayButtons[i].Get();
        if (!button)
            continue;
        const int day = static_cast<int>(i);
        button->Init(
            [self](int index) {
                // With CurrentDay at 2, buttons 0 to 2 are enabled and later ones are not. The
                // badge's callback keeps the plain service pointer, so the service must outlive
                // the buttons.
                if (LeaderboardTasksPanel* panel = self.Get())
                    panel->CreateWidgets(index);
            },
            day, service->CurrentDay() >= day, [service, day] { return service->DayHasReward(day); });
    }
    // Must follow the loop above: ButtonSwitch ignores a button until Init has enabled it, so an
    // earlier call would leave day 0 without its selected look.
    CreateWidgets(0);
    if (DaysHoursMinutesUITimer* timer = _timer.Get())
        timer->Init(service->ReverseTimer());
    UpdateInfo();
    // The callback captures `this`, so the subscription must not outlive the panel; OnDestroy
    // resets it.
    if (_walletService)
        shieldsChanged_ = _walletService->ShieldsChanged().Subscribe([this](double score) { OnScoreChanged(score); });
}

void LeaderboardTasksPanel::OnDestroy() {
    shieldsChanged_.Reset();
}

void LeaderboardTasksPanel::CreateWidgets(int day) {
    // The old rows go before any check below can return, so a day without data leaves an empty
    // list, not the previous day's rows. The selected day and the buttons change in that case too.
    for (const auto& row : _widgets) {
        if (LeaderboardTasksRewardWidget* widget = row.Get())
            widget->GetGameObject().Destroy();
    }
    _widgets.clear();
    selectedDay_ = day;
    for (const auto& handle : _dayButtons) {
        if (LeaderboardDayButton* button = handle.Get())
            button->ButtonSwitch(day);
    }
    LeaderboardService* service = _leaderboardService;
    engine::Transform* content = _tasksContent.Get();
    const LeaderboardLeagueData* league = service ? service->CurrentLeagueData() : nullptr;
    auto* instantiator = context_ ? context_->TryResolve<engine::TemplateInstantiator>() : nullptr;
    if (!league || !content || !_tasksRewardWidget || !instantiator)
        return;
    // The day is used as an index into DaysData further down; with 7 entries, 0 to 6 pass.
    if (day < 0 || day >= static_cast<int>(league->DaysData.size()))
        return;
    std::vector<LeaderboardTaskPersistentData*> tasks = service->GetDayTasks(day);
    // Sorts the local list of pointers, so the rows follow the task index and the stored tasks
    // stay untouched.
    std::sort(tasks.begin(), tasks.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
    for (const LeaderboardTaskPersistentData* task : tasks) {
        // A stored task without matching static data gets no row.
        const LeaderboardTaskData* data = league->DaysData[static_cast<size_t>(day)].GetTaskData(task->index);
        if (!data)
            continue;
        engine::GameObject* made = instantiator->Instantiate(*_tasksRewardWidget, *context_, &content->GetGameObject());
        auto* row = made ? made->GetComponent<LeaderboardTasksRewardWidget>() : nullptr;
        if (!row)
            continue;
        // Numbered by the rows made so far, not by task index, so skipped tasks leave no gap: the
        // first row is "Task1".
        made->SetName("Task" + std::to_string(_widgets.size() + 1));  // a path per row
        row->Init(*data, *task, *service);
        _widgets.emplace_back(row);
    }
}

void LeaderboardTasksPanel::UpdateInfo() {
    if (!_leaderboardService)
        return;
    // Ranks come first, so that the own row is refreshed from updated ones. The task rows are
    // refreshed in place and not rebuilt.
    _leaderboardService->UpdateRanks();
    if (LeaderboardProfileInfo* own = _profileInfo.Get())
        own->UpdateInfo();
    if (LeaderboardScoreTargetWidget* target = _scoreTargetWidget.Get())
        target->UpdateInfo();
    for (const auto& row : _widgets) {
        if (LeaderboardTasksRewardWidget* widget = row.Get())
            widget->UpdateInfo();
    }
}

void LeaderboardTasksPanel::OnScoreChanged(double) {
    // The amount passed in is ignored because every widget reads its values from the service
    // again.
    UpdateInfo();
}

}  // namespace game
