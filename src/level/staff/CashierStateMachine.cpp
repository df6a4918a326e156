/*
 * Turns requests to a staff member into state switches and gives the states typed access to what
 * they work on. Each named request switches to one state type, which the table from StateFactory
 * holds. The order data and navigation are looked up once at injection, while the unit and its
 * animator are cast anew at each call.
 */
#include "level/staff/CashierStateMachine.h"

#include "engine/di/Context.h"
#include "level/orders/GameData.h"
#include "level/orders/NavigationService.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierAnimator.h"
#include "level/staff/CashierCreateOrderState.h"
#include "level/staff/CashierMoveStates.h"
#include "level/staff/CashierSearchStates.h"
#include "level/staff/CashierStateFactory.h"
#include "level/staff/CashierTakeOrderState.h"

namespace game {

void CashierStateMachine::Inject(const engine::Resolver& resolver) {
    UnitStateMachine::Inject(resolver);
    // Both lookups may leave null, so users of GameData and Navigation have to check the pointer.
    _gameData = resolver.TryResolve<game::GameData>();
    _navigation = resolver.TryResolve<NavigationService>();
}

Cashier* CashierStateMachine::GetCashier() const {
    // Null when the unit is not a Cashier; callers such as TalkTime test for it.
    return dynamic_cast<Cashier*>(Unit());
}

CashierAnimator* CashierStateMachine::GetCashierAnimator() const {
    return dynamic_cast<CashierAnimator*>(UnitAnimator());
}

std::unique_ptr<UnitBaseStateFactory> CashierStateMachine::StateFactory() {
    // The states keep a reference to this machine, so the table must not outlive it.
    return std::make_unique<CashierStateFactory>(*this);
}

void CashierStateMachine::TakeOrder() {
    SwitchState<CashierTakeOrderState>();
}

void CashierStateMachine::CreateOrder() {
    SwitchState<CashierCreateOrderState>();
}

void CashierStateMachine::GoToCreationPoint() {
    SwitchState<CashierMoveToCreationPointState>();
}

void CashierStateMachine::GoToOrderPoint() {
    SwitchState<CashierMoveToOrderPointState>();
}

void CashierStateMachine::SearchCreationPointWithOrder() {
    SwitchState<CashierSearchCreationPointWithOrderState>();
}

void CashierStateMachine::SearchCreationPointWithoutOrder() {
    SwitchState<CashierSearchCreationPointWithoutOrderState>();
}

void CashierStateMachine::SearchWaitOrder() {
    SwitchState<CashierSearchWaitOrderState>();
}

void CashierStateMachine::StartDream() {
    // A running effect is left alone, so repeated calls do not start it again.
    if (engine::ParticleSystem* dream = _dreamParticle.Get(); dream && !dream->IsPlaying())
        dream->Play();
}

void CashierStateMachine::StopDream() {
    if (engine::ParticleSystem* dream = _dreamParticle.Get())
        dream->Stop();
}

}  // namespace game
