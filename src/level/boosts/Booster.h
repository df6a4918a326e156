#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "level/boosts/Boost.h"
#include "level/boosts/BoostType.h"

namespace game {

class Cashier;
class CustomizeService;

// A staff member's boost record, kept to the worn items, and the boosts fired during its current
// production, which its slot shows when the product is done.
class Booster : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

    // Marks the record as the player's when the member is the player's character, then fills it
    // from the worn items.
    void Init(const Cashier* member);
    void AddEffect(BoostType effect) { _boostEffects.push_back(effect); }
    void ClearEffects() { _boostEffects.clear(); }
    const std::vector<BoostType>& BoostEffects() const { return _boostEffects; }

    game::Boost& Boost() { return _boost; }
    const game::Boost& Boost() const { return _boost; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();

    CustomizeService* _customizeService = nullptr;
    game::Boost _boost;
    std::vector<BoostType> _boostEffects;
    bool initialised_ = false;
    engine::SubscriptionBag wardrobe_;
};

}  // namespace game
