#pragma once

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "level/battle/CustomerTarget.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class Warrior;

// A battle target that warriors operate: it remembers the warrior that operated it last.
class SiegeWeapon : public CustomerTarget {
public:
    void Inject(const engine::Resolver& resolver) override;

    // Remembers the customer when it is a warrior, else none.
    void Action(Customer& customer) override;

    game::Warrior* Warrior() const;

protected:
    // A copy of the template at that pose, injected from the scene's context; none without one.
    engine::GameObject* Spawn(const engine::Template& t, engine::Vector3 position, engine::Quaternion rotation);
    // Seconds of the state the target's animator plays now.
    float ClipSeconds() const;

    engine::Handle<game::Warrior> _warrior;

private:
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
};

}  // namespace game
