#pragma once

#include "engine/scene/Component.h"

namespace game {

// The root component of every unit template: staff, customers, warriors, the investor and the
// arena's fighters.
class UnitBase : public engine::Component {
protected:
    UnitBase() = default;
};

}  // namespace game
