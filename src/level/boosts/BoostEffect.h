#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class Booster;
class WorkshopService;

// On a production slot: the boosts fired while its product was made, shown as icons over the slot
// when it is done.
class BoostEffect : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

    // The producing member's holder and where it stands.
    void Init(Booster& booster, engine::Transform* cashierTarget);
    // One icon per fired Instantly or Perfect effect, then the holder's list is emptied.
    void Show();

    // Where n icons go, with the slot at p and the member at s: one at the slot, two half a unit
    // above and below it, three and four adding the member's place; none for any other count.
    static std::vector<engine::Vector3> Positions(size_t count, engine::Vector3 p, engine::Vector3 s);

private:
    engine::Handle<Booster> _booster;
    engine::Handle<engine::Transform> _cashierTarget;
    WorkshopService* _workshopService = nullptr;
};

}  // namespace game
