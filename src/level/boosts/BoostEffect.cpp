/*
 * Shows the boosts recorded in a Booster as icons made by the WorkshopService. Init has to name
 * the holder before Show can do anything; Show then places the icons by the number of recorded
 * effects and empties the record for the next product.
 */
#include "level/boosts/BoostEffect.h"

#include "engine/di/Context.h"
#include "level/boosts/Booster.h"
#include "level/workshops/WorkshopService.h"

namespace game {

void BoostEffect::Inject(const engine::Resolver& resolver) {
    _workshopService = resolver.TryResolve<WorkshopService>();
}

void BoostEffect::Init(Booster& booster, engine::Transform* cashierTarget) {
    _booster = engine::Handle<Booster>(&booster);
    _cashierTarget = engine::Handle<engine::Transform>(cashierTarget);
}

std::vector<engine::Vector3> BoostEffect::Positions(size_t count, engine::Vector3 p, engine::Vector3 s) {
    const engine::Vector3 u = engine::Vector3::Up() * 0.5f;
    switch (count) {
        case 1:
            return {p};
        case 2:
            return {p + u, p - u};
        case 3:
            return {p + u, p - u, s};
        case 4:
            return {p + u, p - u, s + u, s - u};
        // With no positions Show draws nothing, yet it still clears the holder's list.
        default:
            return {};
    }
}

void BoostEffect::Show() {
    Booster* booster = _booster.Get();
    if (!booster)
        return;
    const engine::Vector3 p = GetTransform().Position();
    const engine::Transform* target = _cashierTarget.Get();
    const std::vector<BoostType>& effects = booster->BoostEffects();
    // Without a cashier target the slot stands in for it, so a third icon lands on the slot
    // itself.
    const std::vector<engine::Vector3> positions =
        Positions(effects.size(), p, target ? target->Position() : p);
    // The loop runs over the positions, which are either as many as the effects or none, so the
    // index into effects stays in range.
    for (size_t i = 0; i < positions.size() && _workshopService; ++i) {
        if (effects[i] == BoostType::Instantly)
            _workshopService->CreateBoostEffectWidget(positions[i], SpriteId::BoostInst);
        else if (effects[i] == BoostType::Perfect)
            _workshopService->CreateBoostEffectWidget(positions[i], SpriteId::BoostPerf);
    }
    // Cleared last because effects refers to the holder's own list, not to a copy.
    booster->ClearEffects();
}

}  // namespace game
