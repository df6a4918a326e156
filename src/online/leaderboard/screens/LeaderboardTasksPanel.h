#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/DaysHoursMinutesUITimer.h"
#include "infrastructure/enums/SubtaskState.h"
#include "infrastructure/helpers/UIBuyInfo.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wardrobe/panels/ItemWidgets.h"

namespace engine {
class Button;
class Context;
class Template;
}  // namespace engine

namespace game {

class DataItem;
class LeaderboardProfileInfo;
class LeaderboardService;
class ProfileService;
class WalletService;
struct LeaderboardTaskData;
struct LeaderboardTaskPersistentData;

// A day of the league week: pressable from Monday up to today; its badge shows while the day has
// a task to claim.
class LeaderboardDayButton : public engine::Component {
public:
    engine::Handle<engine::Text> _textMesh;
    engine::Handle<ButtonStateSwitcher> _buttonStateSwitcher;
    engine::Handle<UIBuyInfo> _buyInfo;

    void Init(std::function<void(int)> action, int index, bool enabled, std::function<bool()> hasReward);
    // The selected look on the selected day's button; days after today stay as they are.
    void ButtonSwitch(int day);
    bool Enabled() const { return _isEnabled; }

private:
    bool _isEnabled = false;
    engine::Subscription click_;
};

// One task of the selected day: its description, "value/quantity", the claim button while it is in
// Reward and the cover once claimed. It looks its task up in the record by day and index, so a
// sync that replaces the record's list cannot leave it pointing at a dropped entry.
class LeaderboardTasksRewardWidget : public engine::Component {
public:
    engine::Handle<engine::Text> _description;
    engine::Handle<engine::Text> _count;
    engine::Handle<ButtonStateSwitcher> _switcher;
    engine::Handle<engine::Transform> _rewardsContent;
    const engine::Template* _rewardWidget = nullptr;
    engine::Handle<engine::GameObject> _blackScreen;

    void Inject(const engine::Resolver& resolver) override;

    void Init(const LeaderboardTaskData& data, const LeaderboardTaskPersistentData& task, LeaderboardService& service);
    void UpdateInfo();
    void GetRewards();

    int Day() const { return day_; }
    int Index() const { return index_; }
    const LeaderboardTaskData* Data() const { return _data; }
    // The stored task; none once the record no longer holds it.
    const LeaderboardTaskPersistentData* Task() const;

private:
    engine::Context* context_ = nullptr;
    const LeaderboardTaskData* _data = nullptr;  // the league's static data, which lives for the run
    int day_ = 0;
    int index_ = 0;
    LeaderboardService* _leaderboardService = nullptr;
};

// The weekly target: "score / target", the bar, and the target item's card, which can be claimed
// (and pulses) once the target is reached.
class LeaderboardScoreTargetWidget : public engine::Component {
public:
    engine::Handle<engine::Text> _score;
    engine::Handle<engine::Image> _barFill;
    engine::Handle<BlueprintWidget> _widget;
    engine::Handle<engine::GameObject> _icon;

    void Init(LeaderboardService& service);
    void UpdateInfo();
    void GetReward(const DataItem& item);
    bool Pulsing() const { return _tweener.IsActive(); }

private:
    void SetCardPressable(bool pressable);

    engine::Tween _tweener;
    LeaderboardService* _leaderboardService = nullptr;
};

// The tasks tab: the league's name, the week's countdown, the own row, the target, the day buttons
// and the rows of the selected day (Monday when it opens).
class LeaderboardTasksPanel : public engine::Component {
public:
    engine::Handle<engine::Text> _leagueName;
    engine::Handle<LeaderboardScoreTargetWidget> _scoreTargetWidget;
    engine::Handle<LeaderboardProfileInfo> _profileInfo;
    std::vector<engine::Handle<LeaderboardDayButton>> _dayButtons;
    const engine::Template* _tasksRewardWidget = nullptr;
    engine::Handle<engine::Transform> _tasksContent;
    engine::Handle<DaysHoursMinutesUITimer> _timer;

    void Inject(const engine::Resolver& resolver) override;

    void CreateWidgets(int day);
    void UpdateInfo();
    void OnScoreChanged(double score);

    int SelectedDay() const { return selectedDay_; }
    const std::vector<engine::Handle<LeaderboardTasksRewardWidget>>& Widgets() const { return _widgets; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Handle<LeaderboardTasksRewardWidget>> _widgets;
    int selectedDay_ = 0;
    engine::Context* context_ = nullptr;
    LeaderboardService* _leaderboardService = nullptr;
    ProfileService* _profileService = nullptr;
    WalletService* _walletService = nullptr;
    engine::Subscription shieldsChanged_;
};

}  // namespace game
