#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

// One form of the monster: what plays its meals, and where its feeders stand.
class Monster : public engine::Component {
public:
    engine::Handle<engine::Animator> Animator;
    engine::Handle<engine::Transform> Point;
};

}  // namespace game
