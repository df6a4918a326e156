#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

// Relays its object's trigger enter and exit with the other collider. Entered may also come from
// something that is no collider at all (an enemy's death), with none.
class TriggerComponent : public engine::Component {
public:
    engine::Event<engine::Collider*> Entered;
    engine::Event<engine::Collider*> Exited;

protected:
    void OnTriggerEnter(engine::Collider& other) override { Entered.Raise(&other); }
    void OnTriggerExit(engine::Collider& other) override { Exited.Raise(&other); }
};

}  // namespace game
