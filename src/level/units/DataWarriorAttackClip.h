#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "infrastructure/enums/WorkshopType.h"

namespace game {

// A product's work or attack animation, as the staff and warrior animators list them.
struct DataWarriorAttackClip {
    WorkshopType Type = WorkshopType::None;
    std::shared_ptr<engine::AnimationClip> Clip;
};

}  // namespace game
