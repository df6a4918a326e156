/*
 * Answers questions about the battle from the scene's lists and the saved records, and drives the
 * camera, the damage numbers and the kill event. Whether an enemy lives is read from the Hp in its
 * record, not from its game object. ShowBattle and ShowBase choose a z and leave the limits and
 * the tween to MoveCamera. A tapped enemy takes its damage from GetAllProfit, shows it through
 * CreateDamageWidget and reports its death through KillEnemy.
 */
#include "level/battle/BattleService.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/windows/UIManager.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/Boss.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/DamageWidget.h"
#include "level/battle/Enemy.h"
#include "level/orders/Order.h"
#include "level/workshops/WorkshopService.h"

namespace game {

namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).Magnitude();
}

// The live entries ordered by their distance from the position; equal distances keep list order.
template <typename T, typename Position>
std::vector<T*> ByDistance(const std::vector<engine::Handle<T>>& list, engine::Vector3 from,
                           Position position) {
    // Empty handles are dropped here, so the sort and the callers never meet a null pointer.
    std::vector<T*> out;
    for (const auto& handle : list) {
        if (T* item = handle.Get())
            out.push_back(item);
    }
    // The position callback runs on every comparison, so it must give the same answer throughout
    // the sort.
    std::stable_sort(out.begin(), out.end(),
                     [&](T* a, T* b) { return Distance(from, position(*a)) < Distance(from, position(*b)); });
    return out;
}

// An enemy without a record counts as not alive, so one whose Awake has not yet made its id is not
// found.
bool IsAlive(const Enemy& enemy) {
    const EnemyPersistentData* record = enemy.PersistentData();
    return record && record->Hp > 0;
}

}  // namespace

// The scene data and services are held by reference and must outlive this service. The camera
// handle is taken once, so a later change of MainCamera is not seen.
BattleService::BattleService(BattleEventDataScene& battleData, WorkshopService& workshopService,
                             UIManager& uiManager, DataScene& dataScene, engine::Engine& engine)
    : _battleData(battleData),
      _workshopService(workshopService),
      _uiManager(uiManager),
      _dataScene(dataScene),
      engine_(engine),
      _camera(dataScene.MainCamera) {}

// The guide's step changes reach OnTutorStepChanged once the guide exists.
void BattleService::Initialize() {}

void BattleService::Dispose() {}

// The list is sorted nearest first, so the first living entry is the answer: with a dead enemy at
// distance 2 and live ones at 5 and 9, the one at 5 is returned.
Enemy* BattleService::GetEnemy(engine::Vector3 position) const {
    for (Enemy* enemy : ByDistance(_battleData.Enemies, position,
                                   [](const Enemy& e) { return e.GetTransform().Position(); })) {
        if (IsAlive(*enemy))
            return enemy;
    }
    return nullptr;
}

CustomerTarget* BattleService::GetTarget(engine::Vector3 position, WorkshopType type) const {
    const std::vector<CustomerTarget*> targets =
        ByDistance(_battleData.WarriorTargets, position,
                   [](const CustomerTarget& t) { return t.GetTransform().Position(); });
    // The type beats the distance: a matching target at distance 6 is chosen over another type at
    // distance 1.
    for (CustomerTarget* target : targets) {
        if (target->Type == type)
            return target;
    }
    return targets.empty() ? nullptr : targets.front();
}

const DataWorkshop* BattleService::GetDataWorkshop(const Order& order) const {
    return _workshopService.GetSceneDataWorkshop(order.GetWorkshopType());
}

OrderMoneyWidget* BattleService::CreateItemMoneyWidget(double money, engine::Transform& target, WindowId id) {
    return _workshopService.CreateItemMoneyWidget(money, target, id);
}

void BattleService::OnTutorStepChanged(TutorialType step) {
    if (step != TutorialType::ShowBattleEnemy)
        return;
    ShowBattle();
    // The delay of 0.5 s is longer than the 0.3 s camera move that ShowBattle starts.
    GameExtensions::CreateTimer(engine_, kTutorialArrowDelay, [this] { ShowBattleEnemy(); });
}

void BattleService::ShowBattleEnemy() {
    Enemy* enemy = GetEnemy(engine::Vector3{});
    if (!enemy)
        return;
    // The guide's world arrow over the enemy, linked to it, comes with the guide.
}

void BattleService::ShowBattle() {
    if (_battleData.Enemies.empty()) {
        engine::Console::LogError("BattleService: the battle level lists no enemies; the camera stays");
        return;
    }
    Enemy* last = _battleData.Enemies.back().Get();
    if (!last)
        return;
    // Used when there is no spawn point or no live enemy: the last enemy's own z, without the
    // camera offset. Otherwise a nearest enemy at z 30 with the default offset of -8 gives 22.
    float z = last->GetPoint().Position().z;
    if (const engine::Transform* spawn = _dataScene.CashierSpawnPoint.Get()) {
        if (Enemy* nearest = GetEnemy(spawn->Position()))
            z = nearest->GetPoint().Position().z + _battleData.CameraOffsetZ;
    }
    MoveCamera(z);
}

void BattleService::ShowBase() {
    const engine::Transform* spawn = _dataScene.CashierSpawnPoint.Get();
    if (!spawn) {
        engine::Console::LogError("BattleService: the scene has no cashier spawn point; the camera stays");
        return;
    }
    MoveCamera(spawn->Position().z + _battleData.CameraOffsetZ);
}

void BattleService::MoveCamera(float z) {
    engine::Camera* camera = _camera.Get();
    if (!camera)
        return;
    // The camera stays one unit inside both bounds: with bounds 0 and 50, a z of 60 becomes 49. If
    // the bounds are so close that low exceeds high, high wins because min is applied last.
    const float low = _dataScene.CameraBounds.x + 1;
    const float high = _dataScene.CameraBounds.y - 1;
    z = std::min(std::max(z, low), high);
    engine::TweenMoveZ(camera->GetTransform(), z, kCameraSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(camera->GetGameObject());
}

bool BattleService::CheckBattleZone() const {
    const engine::Camera* camera = _camera.Get();
    return camera && camera->GetTransform().Position().z > _battleData.BattleZoneValue;
}

// The first boss in the list decides and later ones are not looked at. A boss without a record
// counts as not dead here, although Enemy::IsDead says the opposite, so a missing record cannot
// win the level.
bool BattleService::CheckBoss() const {
    for (const auto& handle : _battleData.Enemies) {
        const auto* boss = dynamic_cast<const Boss*>(handle.Get());
        if (!boss)
            continue;
        const EnemyPersistentData* record = boss->PersistentData();
        return record && record->Hp <= 0;
    }
    return false;
}

double BattleService::GetAllProfit() const {
    const double total = _workshopService.GetAllProfit();
    // With a total of 5000, a percent of 1 and a saved scale of 2, the factor is 0.02 and a tap
    // deals 100. A total of 40 would give 0.8 and is raised to 1.
    const float factor =
        _battleData.TapDamagePercent * SaveLoadService::Storage().UpgradeData.TapDamageScale / 100.0f;
    const double damage = std::max(1.0, total * static_cast<double>(factor));
    // An infinite product is cut to the largest finite double, so the damage stays a finite
    // number.
    return std::min(damage, std::numeric_limits<double>::max());
}

// The hit's world position is projected to the screen, and the widget is placed before Init
// because Init starts its rise. Without a camera it stays where it was created.
void BattleService::CreateDamageWidget(engine::Vector3 position, double damage) {
    auto* widget = _uiManager.CreateWindow<DamageWidget>(WindowId::DamageWidget, UIContainerId::None);
    if (!widget)
        return;
    if (const engine::Camera* camera = _camera.Get())
        widget->GetTransform().SetPosition(camera->WorldToScreenPoint(position));
    widget->Init(damage);
}

void BattleService::KillEnemy(Enemy& enemy, bool isStart) {
    if (isStart)
        return;
    if (const EnemyPersistentData* record = enemy.PersistentData())
        SaveLoadService::Storage().EventData.KilledEnemies.push_back(*record);
    // Enemy::ApplyDamage has already lowered Hp to 0 when it leads here, so a listener that calls
    // CheckBoss, as the renovate panel does, sees the boss's death at once.
    enemyKilled_.Raise(enemy);
}

}  // namespace game
