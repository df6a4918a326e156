/*
 * Stores the completed flag before telling listeners, so they read the new state; clearing it is
 * silent.
 */
#include "level/battle/CustomerTarget.h"

namespace game {

void CustomerTarget::SetIsCompleted(bool completed) {
    isCompleted_ = completed;
    if (completed)
        completed_.Raise(*this);
}

engine::Transform* CustomerTarget::GetPoint(Customer&) {
    return CustomerPoint.Get();
}

}  // namespace game
