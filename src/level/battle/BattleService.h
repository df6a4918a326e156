#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Vector.h"
#include "infrastructure/enums/TutorialType.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/utils/ReactiveList.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class CustomerTarget;
class DataWorkshop;
class Enemy;
class Order;
class OrderMoneyWidget;
class UIManager;
class Warrior;
class WorkshopService;
struct BattleEventDataScene;
struct DataScene;

// The battle level's service: finds enemies and targets, moves the camera between the shop and
// the battle, deals the taps' damage and records the deaths.
class BattleService : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr float kCameraSeconds = 0.3f;
    static constexpr float kTutorialArrowDelay = 0.5f;

    BattleService(BattleEventDataScene& battleData, WorkshopService& workshopService, UIManager& uiManager,
                  DataScene& dataScene, engine::Engine& engine);

    // The warriors that have shown their weapon, newest first. Those that left through the exit stay
    // (they count for the speed of the ones before them); the dead are removed. Only compared.
    ReactiveList<engine::Handle<Warrior>> EquippedWarriors;

    // After an enemy has died and its death is recorded.
    engine::Event<Enemy&>& EnemyKilled() { return enemyKilled_; }

    void Initialize() override;
    void Dispose() override;

    // The nearest live enemy; the earlier one in the list on a tie. None when all are dead.
    Enemy* GetEnemy(engine::Vector3 position) const;
    // The nearest target of the type, else the nearest of any type.
    CustomerTarget* GetTarget(engine::Vector3 position, WorkshopType type) const;
    // The scene's workshop record of the order's product.
    const DataWorkshop* GetDataWorkshop(const Order& order) const;
    OrderMoneyWidget* CreateItemMoneyWidget(double money, engine::Transform& target, WindowId id);

    void OnTutorStepChanged(TutorialType step);
    // Frames the live enemy nearest the staff, or the last one when all are dead.
    void ShowBattle();
    void ShowBattleEnemy();
    void ShowBase();
    bool CheckBattleZone() const;
    // Whether the level's boss is dead; false without a boss.
    bool CheckBoss() const;
    // The damage of one tap.
    double GetAllProfit() const;
    void CreateDamageWidget(engine::Vector3 position, double damage);
    void KillEnemy(Enemy& enemy, bool isStart);

private:
    void MoveCamera(float z);

    BattleEventDataScene& _battleData;
    WorkshopService& _workshopService;
    UIManager& _uiManager;
    DataScene& _dataScene;
    engine::Engine& engine_;
    engine::Handle<engine::Camera> _camera;
    engine::Event<Enemy&> enemyKilled_;
};

}  // namespace game
