/*
 * Turns sideways drag into rotation about the world's up axis.
 */
#include "infrastructure/helpers/SwipeRotate.h"

namespace game {

void SwipeRotate::OnDrag(const engine::PointerEventData& e) {
    // A 50-pixel drag at speed 0.1 gives -5 degrees.
    _rotationY = engine::Quaternion::AngleAxis(-(RotateSpeed * e.delta.x), engine::Vector3::Up());
    if (engine::Transform* target = Target.Get())
        target->SetRotation(_rotationY * target->Rotation());
}

}  // namespace game
