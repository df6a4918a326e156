#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

// Relays every physics step a collider stays in its object's trigger.
class TriggerStayComponent : public engine::Component {
public:
    engine::Event<engine::Collider&> Stayed;

protected:
    void OnTriggerStay(engine::Collider& other) override { Stayed.Raise(other); }
};

}  // namespace game
