/*
 * Runs a two-phase timer, an activation and then a cooldown, whose end time, kind and product live
 * in the save. StartTimer turns the saved state into a live countdown, the countdown's end calls
 * Complete, and Complete clears the saved end and either starts the cooldown or falls back to
 * idle. The save outlasts the countdown, so Initialize and RestartTimer can rebuild the countdown
 * from the saved end. StartTimer hands the chosen product to OrderService, and Complete resets it
 * to None. Displays hear of changes through UpdateInfo.
 */
#include "level/favorite/ActiveSkillService.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/windows/UIManager.h"
#include "level/boosts/ReturnFromBackgroundListener.h"
#include "level/favorite/ActiveSkillsPanel.h"
#include "level/favorite/FavoriteProductPanel.h"
#include "level/orders/GameData.h"
#include "level/orders/OrderService.h"
#include "level/staff/SavedSkillValues.h"
#include "level/workshops/WorkshopService.h"

namespace game {

ActiveSkillService::ActiveSkillService(UIManager& uiManager, GameData& gameData,
                                       WorkshopService& workshopService, OrderService& orderService,
                                       engine::Engine& engine)
    : _uiManager(uiManager),
      _gameData(gameData),
      _workshopService(workshopService),
      _orderService(orderService),
      engine_(engine) {}

FavoriteProductPersistentData& ActiveSkillService::Data() const {
    return SaveLoadService::Storage().OtherData.FavoriteProductPersistentData;
}

void ActiveSkillService::Initialize() {
    if (GetTimeLeft() > 0) {
        StartTimer();
    } else if (Data().IsCooldown) {
        // The cooldown ended while the game was away.
        Complete();
    } else {
        // A choice never started, or an activation that ended while away: no cooldown follows.
        Data().Time.clear();
        Data().WorkshopType = WorkshopType::None;
        _orderService.ActiveWorkshopType = WorkshopType::None;
    }
    auto& listener = engine_.CreateObject("FavoriteProduct").AddComponent<ReturnFromBackgroundListener>();
    // The listener sits on an engine object and may outlive this service, so the weak pointer is
    // tested before the service is touched.
    listener.Returned = [this, alive = std::weak_ptr<char>(lifetime_)] {
        if (!alive.expired())
            RestartTimer();
    };
}

float ActiveSkillService::Time() const {
    // The saved skill value is a multiplier: 60 seconds with a value of 1.5 gives 90. Without a
    // value the base length stands.
    const std::optional<float> skill = SavedSkillValues().SkillValue(SkillType::Favorite_Product);
    return skill ? _time * *skill : _time;
}

float ActiveSkillService::GetTimeLeft() const {
    if (Data().Time.empty())
        return 0;
    const engine::IWallClock& clock = engine_.WallClock();
    const auto end = DateTimeExtensions::GetDateTime(Data().Time, clock);
    // An end already passed gives a negative difference, which becomes 0, so callers can't tell a
    // passed end from no end at all.
    return std::max(0.0f, static_cast<float>(std::chrono::duration<double>(end - clock.UtcNow()).count()));
}

ActiveSkillService::Phase ActiveSkillService::CurrentPhase() const {
    // The live countdown decides first, because IsCooldown alone doesn't tell whether a phase is
    // running.
    if (!_reverseTimer.Get())
        return Phase::Idle;
    return Data().IsCooldown ? Phase::Cooldown : Phase::Active;
}

void ActiveSkillService::Choice(WorkshopType type) {
    // This only saves the choice; OrderService learns of it when StartTimer runs.
    Data().WorkshopType = type;
    if (WindowBase* chooser = _uiManager.GetWindow(WindowId::FavoriteProductPanel))
        chooser->Close();
    UpdateInfo();
}

void ActiveSkillService::StartTimer() {
    // A second start would run a second countdown beside the first.
    if (_reverseTimer.Get())
        return;
    FavoriteProductPersistentData& data = Data();
    const float t = GetTimeLeft();
    // An end already passed is no phase to resume.
    if (t <= 0)
        data.Time.clear();
    // A resumed phase still has its saved end here and keeps it; only a new phase gets an end
    // written, counted from now.
    if (data.Time.empty())
        DateTimeExtensions::SetEndTime(data.Time, data.IsCooldown ? _cooldownTime : Time(),
                                       engine_.WallClock());
    // The guide's tutorial panel closes here once the guides exist.
    if (t <= 0 && data.IsCooldown) {
        StartCountdown(_cooldownTime);
    } else {
        // A resumed cooldown comes this way too, as its time left is above 0; the branch above is
        // for a new one.
        StartCountdown(t > 0 ? t : Time());
        _orderService.ActiveWorkshopType = data.WorkshopType;
        // A new activation sends "favorite_product_activated" here once the game analytics exist.
    }
    UpdateInfo();
}

void ActiveSkillService::StopTimer() {
    game::ReverseTimer* timer = _reverseTimer.Get();
    if (!timer || Data().IsCooldown)
        return;
    // Stopping with true lets the end callback run, so Complete goes on to the cooldown.
    timer->Stop(true);
}

void ActiveSkillService::Complete() {
    // StartTimer refuses to run beside a live countdown and resumes any saved end, so both must go
    // first. With an activation stopped at 40 seconds left, an end kept here would give a cooldown
    // of 40 seconds instead of 60.
    StopCountdown();
    FavoriteProductPersistentData& data = Data();
    data.Time.clear();
    data.WorkshopType = WorkshopType::None;
    _orderService.ActiveWorkshopType = WorkshopType::None;
    if (data.IsCooldown) {
        data.IsCooldown = false;
    } else {
        // Set before StartTimer, which picks the length and the branch by this flag.
        data.IsCooldown = true;
        StartTimer();
    }
    UpdateInfo();
}

void ActiveSkillService::StartCountdown(float seconds) {
    game::ReverseTimer& timer = GameExtensions::CreateCountdownTimer(engine_, seconds, lifetime_, [this] {
        // The handle is dropped first, so that Complete doesn't stop the timer that is just
        // ending.
        _reverseTimer = {};
        Complete();
    });
    _reverseTimer = engine::Handle<game::ReverseTimer>(timer);
}

void ActiveSkillService::StopCountdown() {
    // False keeps the end callback quiet: Complete and RestartTimer decide themselves what
    // follows, and a callback here would enter Complete again.
    if (game::ReverseTimer* timer = _reverseTimer.Get())
        timer->Stop(false);
    _reverseTimer = {};
}

void ActiveSkillService::RestartTimer() {
    if (!_reverseTimer.Get())
        return;
    // The countdown stood still while the game was away; the saved end did not.
    StopCountdown();
    // With 40 seconds left on leaving, 30 seconds away resume at 10, while 50 away go to Complete,
    // which starts a full cooldown after an activation. Initialize, by contrast, gives an ended
    // activation no cooldown.
    if (GetTimeLeft() > 0)
        StartTimer();
    else
        Complete();
}

bool ActiveSkillService::CheckWorkshop(WorkshopType type) const {
    return _gameData.OrderList.Contains(type);
}

const DataWorkshop* ActiveSkillService::GetDataWorkshop() const {
    const WorkshopType type = Data().WorkshopType;
    return type == WorkshopType::None ? nullptr : _workshopService.GetSceneDataWorkshop(type);
}

void ActiveSkillService::CreatePanel() {
    if (auto* panel =
            _uiManager.CreateWindow<ActiveSkillsPanel>(WindowId::ActiveSkillsPanel, UIContainerId::None))
        panel->Init(*this);
}

void ActiveSkillService::CreateFavoriteProductPanel() {
    if (auto* panel = _uiManager.CreateWindow<FavoriteProductPanel>(WindowId::FavoriteProductPanel,
                                                                    UIContainerId::None))
        panel->Init(*this, _workshopService);
}

}  // namespace game
