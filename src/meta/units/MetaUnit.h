#pragma once

#include "engine/core/Object.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Transform.h"
#include "level/units/UnitAnimator.h"
#include "level/units/UnitBase.h"

namespace game {

// An arena unit: its agent, its animator and what it walks to (its opponent in a fight, an arena
// point otherwise).
class MetaUnit : public UnitBase {
public:
    engine::Handle<engine::NavAgent> MeshAgent;
    engine::Handle<UnitAnimator> Animator;
    engine::Handle<engine::Transform> Target;
};

}  // namespace game
