#include "level/customers/CustomerComponents.h"

#include "engine/animation/AnimationRecords.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavAgent.h"
#include "level/customers/Customer.h"
#include "level/customers/CustomerStateMachine.h"
#include "level/orders/OrderInfo.h"
#include "level/units/UnitAnimator.h"

namespace game {

namespace {

template <typename T, typename Set>
void ReadReference(engine::FieldReader& f, std::string_view name, Set set) {
    engine::Handle<T> found;
    if (f.ReadComponent(name, found))
        set(found.Get());
}

}  // namespace

void RegisterCustomerComponents(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<Customer>("Customer", [](Customer& u, engine::FieldReader& f) {
        ReadReference<engine::NavAgent>(f, "agent", [&](engine::NavAgent* a) { u.SetMeshAgent(a); });
        engine::AnimatorControllerRecord controller;
        if (f.Read("animatorController", controller))
            u._animatorController = engine::AnimatorController::FromRecord(controller);
    });
    c.Register<CustomerStateMachine>(
        "CustomerStateMachine", [](CustomerStateMachine& m, engine::FieldReader& f) {
            ReadReference<Unit>(f, "unit", [&](Unit* u) { m.SetUnit(u); });
            ReadReference<UnitAnimator>(f, "unitAnimator", [&](UnitAnimator* a) { m.SetUnitAnimator(a); });
            ReadReference<engine::NavAgent>(f, "agent", [&](engine::NavAgent* a) { m.SetMeshAgent(a); });
            ReadReference<OrderInfo>(f, "orderInfo", [&](OrderInfo* o) { m.SetOrderInfo(o); });
        });
}

}  // namespace game
