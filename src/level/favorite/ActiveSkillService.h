#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Component.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "level/skills/UpdateInfoList.h"

namespace engine {
class Engine;
}

namespace game {

class DataWorkshop;
class GameData;
class OrderService;
class UIManager;
class WorkshopService;
struct FavoriteProductPersistentData;

// The level's active skill, the favourite product: a chosen product that new customers strongly
// prefer for a minute (longer with the Favorite_Product skill), then a minute's cooldown. The end of
// the running phase is saved in the world's OtherData, so the phase resumes across scenes and
// restarts; coming back from the background the countdown is rebuilt from that end.
class ActiveSkillService : public engine::IInitializable {
public:
    enum class Phase { Idle, Active, Cooldown };

    ActiveSkillService(UIManager& uiManager, GameData& gameData, WorkshopService& workshopService,
                       OrderService& orderService, engine::Engine& engine);

    // Resumes the saved phase, or clears what cannot be resumed.
    void Initialize() override;

    // Seconds to the saved end, at least 0; 0 without one.
    float GetTimeLeft() const;
    // Saves the product, closes the chooser and refreshes the displays.
    void Choice(WorkshopType type);
    // Starts an activation or a cooldown, or resumes the saved one; nothing while a phase counts.
    void StartTimer();
    // Ends an activation early, which starts the cooldown; nothing in the cooldown or idle.
    void StopTimer();
    // The end of a phase: an activation is followed by the cooldown, a cooldown by idle.
    void Complete();
    // The product can be ordered now.
    bool CheckWorkshop(WorkshopType type) const;
    // The scene's record of the chosen product; none without one.
    const DataWorkshop* GetDataWorkshop() const;
    void CreatePanel();
    void CreateFavoriteProductPanel();

    // The activation's length, with the skill.
    float Time() const;
    float CooldownTime() const { return _cooldownTime; }
    // The running phase's countdown; none while idle.
    game::ReverseTimer* ReverseTimer() const { return _reverseTimer.Get(); }
    Phase CurrentPhase() const;
    FavoriteProductPersistentData& Data() const;

    // The component must implement IUpdateInfo; it is dropped once destroyed.
    void AddUpdateInfo(engine::Component& component) {
        UpdateInfoComponents.Add(component, "ActiveSkillService");
    }
    void RemoveUpdateInfo(const engine::Component& component) { UpdateInfoComponents.Remove(component); }
    void UpdateInfo() { UpdateInfoComponents.UpdateInfo(); }
    // Expires with the service, for displays whose end may come after the level's context.
    std::weak_ptr<ActiveSkillService> WeakSelf() {
        return std::shared_ptr<ActiveSkillService>(lifetime_, this);
    }

private:
    void StartCountdown(float seconds);
    void StopCountdown();
    void RestartTimer();

    UIManager& _uiManager;
    GameData& _gameData;
    WorkshopService& _workshopService;
    OrderService& _orderService;
    engine::Engine& engine_;
    engine::Handle<game::ReverseTimer> _reverseTimer;
    float _time = 60;
    float _cooldownTime = 60;
    UpdateInfoList UpdateInfoComponents;
    // Countdowns that end after the scene must find the service gone.
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
