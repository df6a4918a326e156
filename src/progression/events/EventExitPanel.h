#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "progression/events/EventEnterPanel.h"
#include "progression/ui/TaskWidgetButton.h"

namespace game {

class DataEvent;
class EventService;
class LevelSubTaskService;
class SubTask;

// One rewarded task of the event, of any of its levels: its reward, progress and claim button.
class EventTaskWidget : public WindowBase {
public:
    engine::Handle<engine::Text> CountText;
    engine::Handle<engine::Text> DescriptionText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> ProgressText;
    engine::Handle<engine::Image> Fill;
    engine::Handle<engine::GameObject> Bar;
    engine::Handle<engine::GameObject> Check;
    engine::Handle<TaskWidgetButton> ClaimButton;

    void Inject(const engine::Resolver& resolver) override;
    using WindowBase::Init;
    void Init(SubTask& task);
    void ShowState();
    const SubTask* Task() const { return task_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Claim();

    LevelSubTaskService* subTasks_ = nullptr;
    SubTask* task_ = nullptr;
    engine::Subscription completed_;
};

// The event world's panel: the event, its rewarded tasks of every level, how many are claimed and
// the time left.
class EventExitPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> DescriptionText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> RewardsCountText;
    engine::Handle<engine::Transform> TasksParent;
    engine::Handle<UITimer> Timer;
    // Back to the main-game level.
    engine::Handle<EventEnterButton> EnterButton;

    static constexpr std::string_view kTimerPrefix = "Event end in: <color=#2D9AFF>";

    void Inject(const engine::Resolver& resolver) override;
    using WindowBase::Init;
    void Init(const DataEvent& dataEvent);
    int RewardedTasks() const { return rewarded_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount();

    LevelSubTaskService* subTasks_ = nullptr;
    EventService* service_ = nullptr;
    const DataEvent* dataEvent_ = nullptr;
    int rewarded_ = 0;
    engine::Subscription completed_;
};

}  // namespace game
