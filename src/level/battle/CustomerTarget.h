#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/WorkshopType.h"

namespace game {

class Customer;

// Something in a battle level that warriors work at instead of fighting: a siege weapon, the
// monster they feed, the gates they build.
class CustomerTarget : public engine::Component {
public:
    // The product whose warriors work here.
    WorkshopType Type = WorkshopType::None;
    // Where a warrior stands unless the target says otherwise.
    engine::Handle<engine::Transform> CustomerPoint;
    engine::Handle<engine::Animator> Animator;

    bool IsCompleted() const { return isCompleted_; }
    // Raises Completed each time it is set to true.
    void SetIsCompleted(bool completed);
    // Busy (shooting, eating): arriving warriors wait.
    bool InProgress = false;
    engine::Event<CustomerTarget&>& Completed() { return completed_; }

    // Where that customer stands; the customer point by default.
    virtual engine::Transform* GetPoint(Customer& customer);
    virtual void Action(Customer& customer) = 0;

private:
    bool isCompleted_ = false;
    engine::Event<CustomerTarget&> completed_;
};

}  // namespace game
