/*
 * Runs one production at the slot held in CurrentPoint. EnterState applies the effects, destroys
 * the carried item, subscribes to the slot's created event and starts the work. OnCreated then
 * drops the finished step from the order, adds its profit, shows the new model and requests the
 * next state, while ExitState ends the subscription and the work animation.
 */
#include "level/staff/CashierCreateOrderState.h"

#include "level/orders/Order.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierAnimator.h"
#include "level/staff/CashierStateMachine.h"
#include "level/workshops/CreationPoint.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/Workshop.h"

namespace game {

CashierCreateOrderState::CashierCreateOrderState(CashierStateMachine& stateMachine,
                                                 UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _stateMachine(stateMachine) {}

void CashierCreateOrderState::EnterState() {
    auto* slot = dynamic_cast<CreationPoint*>(_stateMachine.CurrentPoint.Get());
    Cashier* cashier = _stateMachine.GetCashier();
    const Workshop* workshop = slot ? slot->GetWorkshop() : nullptr;
    const DataWorkshop* record = workshop ? workshop->Data() : nullptr;
    if (!slot || !cashier || !record)
        return;
    if (Booster* booster = cashier->Booster())
        slot->InitEffects(*booster);
    if (ItemPoint* item = cashier->GetItemPoint())
        item->Destroy();
    // Subscribed before Create, so that a production of zero seconds cannot finish unheard.
    _created = slot->Created().Subscribe([this](const DataWorkshop& made) { OnCreated(made); });
    // Asked once and kept, because a second call would roll the instant chance again and the timer
    // and the slot could disagree.
    const float seconds = cashier->GetProductionTime(record->ProductionTime());
    if (game::TimerInfo* timer = _stateMachine.TimerInfo())
        timer->CreateTimer(seconds);
    slot->Create(seconds);
    if (CashierAnimator* animator = _stateMachine.GetCashierAnimator())
        animator->ChangeClip(slot->OrderType());
    if (game::UnitAnimator* animator = _stateMachine.UnitAnimator())
        animator->Work(true);
}

void CashierCreateOrderState::OnCreated(const DataWorkshop& record) {
    Cashier* cashier = _stateMachine.GetCashier();
    if (!cashier)
        return;
    const std::shared_ptr<Order> order = cashier->Order();
    // The first entry is the step just made, so the front of the list is the next one to produce.
    if (order && !order->OrdersType.empty())
        order->OrdersType.erase(order->OrdersType.begin());
    // Adds to the unboosted money, so the profit boost is not compounded over several steps: 100
    // carried plus a profit of 40 with a perfect hit gives 100 + 60 = 160.
    cashier->SetCurrentMoney(cashier->BaseMoney() + record.Profit() * cashier->GetPerfectMultiplier());
    if (ItemPoint* item = cashier->GetItemPoint()) {
        if (const engine::Template* model = cashier->FindModel(record.ItemModel()))
            item->Init(*model, cashier->CurrentMoney());
    }
    // While steps remain, idle finds the order still held and searches for the next slot.
    if (order && !order->OrdersType.empty()) {
        _stateMachine.Idle();
    } else {
        _stateMachine.SearchPoint();
    }
}

void CashierCreateOrderState::ExitState() {
    if (!dynamic_cast<CreationPoint*>(_stateMachine.CurrentPoint.Get()))
        return;
    _created.Reset();
    if (game::UnitAnimator* animator = _stateMachine.UnitAnimator())
        animator->Work(false);
}

}  // namespace game
