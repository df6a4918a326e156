/*
 * Gives the warrior's states their shared tools: named switches, lookups of the current product's
 * record and the money paid, and small actions on the agent, label, target and hand item. Services
 * are taken in Inject, the warrior in Start, and the event subscriptions last from enable to
 * disable. Two events steer the machine from outside its states: the death of its enemy starts a
 * new search, and a change in the equipped list sets its speed again.
 */
#include "level/warriors/WarriorStateMachine.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/battle/BattleCounters.h"
#include "level/battle/BattleService.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/Enemy.h"
#include "level/orders/Order.h"
#include "level/orders/OrderPoint.h"
#include "level/warriors/Equipment.h"
#include "level/warriors/Warrior.h"
#include "level/warriors/WarriorItemPoint.h"
#include "level/warriors/WarriorStateFactory.h"
#include "level/warriors/WarriorStates.h"
#include "level/workshops/DataBattleWorkshop.h"

namespace game {

void WarriorStateMachine::Inject(const engine::Resolver& resolver) {
    CustomerStateMachine::Inject(resolver);
    _service = resolver.TryResolve<BattleService>();
    spawner_.Inject(resolver);
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

std::unique_ptr<UnitBaseStateFactory> WarriorStateMachine::StateFactory() {
    return std::make_unique<WarriorStateFactory>(*this);
}

void WarriorStateMachine::Start() {
    CustomerStateMachine::Start();
    _warrior = GetGameObject().GetComponent<game::Warrior>();
}

void WarriorStateMachine::OnEnable() {
    CustomerStateMachine::OnEnable();
    // Injection has to come before this: without the service nothing is subscribed until the next
    // enable.
    if (!_service)
        return;
    subscriptions_ += _service->EnemyKilled().Subscribe([this](Enemy& enemy) { OnEnemyKilled(enemy); });
    subscriptions_ += _service->EquippedWarriors.Changed().Subscribe(
        [this](const engine::Handle<game::Warrior>& changed) { EquippedWarrior(changed); });
}

void WarriorStateMachine::OnDisable() {
    CustomerStateMachine::OnDisable();
    // Enabling subscribes anew, so the old subscriptions must go or the handlers would run twice.
    subscriptions_.Clear();
}

game::Warrior* WarriorStateMachine::Warrior() const {
    return _warrior.Get();
}

void WarriorStateMachine::SearchEnemy() {
    SwitchState<SearchEnemyState>();
}

void WarriorStateMachine::GoToEnemy() {
    SwitchState<WarriorMoveToEnemyState>();
}

void WarriorStateMachine::ShowWeapon() {
    SwitchState<WarriorShowWeaponState>();
}

void WarriorStateMachine::Attack() {
    SwitchState<WarriorAttackState>();
}

void WarriorStateMachine::Die() {
    if (dying_)
        return;
    // Set before the switch, so that an enemy's death reported from now on cannot pull the warrior
    // out of its fall and into a search.
    dying_ = true;
    ++BattleCounters::WarriorDeaths;
    SwitchState<WarriorDieState>();
}

void WarriorStateMachine::Interact() {
    SwitchState<WarriorInteractTargetState>();
}

void WarriorStateMachine::GoToTarget() {
    SwitchState<WarriorMoveToTargetState>();
}

void WarriorStateMachine::SearchTarget() {
    SwitchState<SearchTargetState>();
}

// Which warrior changed does not matter, as one newcomer at the front shifts the places of all the
// others. At base speed 4 and 5 percent, moving from index 0 to 1 raises the speed from 4 to 4.2.
void WarriorStateMachine::EquippedWarrior(const engine::Handle<game::Warrior>&) {
    const game::Warrior* warrior = _warrior.Get();
    if (engine::NavAgent* agent = MeshAgent(); warrior && agent)
        agent->SetSpeed(warrior->CurrentSpeed());
}

void WarriorStateMachine::OnEnemyKilled(Enemy& enemy) {
    const game::Warrior* warrior = _warrior.Get();
    // Deaths of other warriors' enemies arrive here too and are passed over. The match needs the
    // enemy's handle to resolve still, since an empty one equals no enemy.
    if (dying_ || !warrior || warrior->Enemy.Get() != &enemy)
        return;
    SearchEnemy();
}

const DataWorkshop* WarriorStateMachine::CurrentRecord() const {
    const game::Warrior* warrior = _warrior.Get();
    const std::shared_ptr<Order> order = warrior ? warrior->Order() : nullptr;
    return order && _service ? _service->GetDataWorkshop(*order) : nullptr;
}

// Null both without a record and with a record of another kind, so callers need one test.
const DataBattleWorkshop* WarriorStateMachine::CurrentBattleRecord() const {
    return dynamic_cast<const DataBattleWorkshop*>(CurrentRecord());
}

// A current point that is empty or not an order point counts as 0.
double WarriorStateMachine::MoneySumm() const {
    const auto* point = dynamic_cast<const OrderPoint*>(CurrentPoint.Get());
    return point ? point->MoneySumm() : 0;
}

void WarriorStateMachine::SetAgentStopped(bool stopped) {
    if (engine::NavAgent* agent = MeshAgent())
        agent->SetStopped(stopped);
}

void WarriorStateMachine::CloseLabel() {
    const game::Warrior* warrior = _warrior.Get();
    if (WarriorItemPoint* point = warrior ? warrior->ItemPoint.Get() : nullptr)
        point->Destroy();
}

void WarriorStateMachine::ActOnTarget() {
    game::Warrior* warrior = _warrior.Get();
    CustomerTarget* target = warrior ? warrior->Target.Get() : nullptr;
    if (!target)
        return;
    // Counted after the check, so a call without a target leaves the count alone.
    ++BattleCounters::TargetActions;
    target->Action(*warrior);
}

void WarriorStateMachine::DestroyHandItem() {
    const game::Warrior* warrior = _warrior.Get();
    const Equipment* equipment = warrior ? warrior->Equipment.Get() : nullptr;
    const engine::Transform* hand = equipment ? equipment->GetContainer(ItemContainer::Hand) : nullptr;
    if (hand && hand->ChildCount() > 0)
        GetEngine().Destroy(hand->GetChild(0).GetGameObject());
}

const engine::Template* WarriorStateMachine::FindTemplate(const std::string& path) const {
    return store_ && !path.empty() ? store_->FindTemplate(path) : nullptr;
}

}  // namespace game
