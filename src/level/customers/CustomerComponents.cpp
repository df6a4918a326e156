/*
 * Registers the customer and its state machine under their template names, each with a reader that
 * fills it from the template. References to other components, the agent and the order info, arrive
 * through callbacks that call the setters.
 */
#include "level/customers/CustomerComponents.h"

#include "engine/animation/AnimationRecords.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavAgent.h"
#include "level/customers/Customer.h"
#include "level/customers/CustomerStateMachine.h"
#include "level/orders/OrderInfo.h"
#include "level/units/UnitComponents.h"

namespace game {

void RegisterCustomerComponents(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<Customer>("Customer", [](Customer& u, engine::FieldReader& f) {
        ReadReference<engine::NavAgent>(f, "agent", [&](engine::NavAgent* a) { u.SetMeshAgent(a); });
        engine::AnimatorControllerRecord controller;
        // Without this field the controller pointer stays null, and Customer::Init then adds the
        // body's animator without setting a controller.
        if (f.Read("animatorController", controller))
            u._animatorController = engine::AnimatorController::FromRecord(controller);
    });
    c.Register<CustomerStateMachine>(
        "CustomerStateMachine", [](CustomerStateMachine& m, engine::FieldReader& f) {
            ReadUnitStateMachine(m, f);
            ReadReference<OrderInfo>(f, "orderInfo", [&](OrderInfo* o) { m.SetOrderInfo(o); });
        });
}

}  // namespace game
