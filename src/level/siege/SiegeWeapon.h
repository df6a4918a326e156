#pragma once

#include "engine/core/Object.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/TemplateSpawner.h"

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
    // Seconds of the state the target's animator plays now.
    float ClipSeconds() const;

    engine::Handle<game::Warrior> _warrior;
    TemplateSpawner spawner_;
};

}  // namespace game
