#pragma once

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// Turns its target about the world vertical axis as the pointer drags across it sideways.
class SwipeRotate : public engine::Component, public engine::IDragHandler {
public:
    engine::Handle<engine::Transform> Target;
    // Degrees per pixel.
    float RotateSpeed = 0.1f;

    void OnDrag(const engine::PointerEventData& e) override;

private:
    engine::Quaternion _rotationY;
};

}  // namespace game
