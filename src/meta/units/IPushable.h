#pragma once

#include "engine/math/Vector.h"

namespace game {

// A fighter that a hit pushes back.
class IPushable {
public:
    virtual ~IPushable() = default;
    // The direction given is the attacker's; pushable fighters go back along their own facing.
    virtual void ApplyPush(engine::Vector3 direction, float force, float angle) = 0;
};

}  // namespace game
