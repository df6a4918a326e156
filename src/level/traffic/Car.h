#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

// A car of the traffic: where its passenger sits.
class Car : public engine::Component {
public:
    engine::Handle<engine::Transform> _customerPoint;

    engine::Transform* CustomerPoint() const { return _customerPoint.Get(); }
};

}  // namespace game
