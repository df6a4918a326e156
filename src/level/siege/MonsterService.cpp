/*
 * Keeps handles, so a pet that is destroyed without being removed stays in the list as a dead
 * entry, which GetEnemy and Count pass over.
 */
#include "level/siege/MonsterService.h"

#include <algorithm>

#include "level/battle/PetEnemy.h"

namespace game {

void MonsterService::AddEnemy(PetEnemy& enemy) {
    _enemies.emplace_back(&enemy);
}

void MonsterService::RemoveEnemy(PetEnemy& enemy) {
    const engine::Handle<PetEnemy> handle(&enemy);
    // A pet that is not listed is ignored; of one added twice only the first entry goes.
    if (auto at = std::find(_enemies.begin(), _enemies.end(), handle); at != _enemies.end())
        _enemies.erase(at);
}

PetEnemy* MonsterService::GetEnemy(engine::Vector3 position, float distance) const {
    PetEnemy* nearest = nullptr;
    float best = 0;
    // The first of the nearest: a later pet replaces it only when strictly nearer.
    for (const auto& handle : _enemies) {
        PetEnemy* pet = handle.Get();
        if (!pet)
            continue;
        const float d = (pet->GetTransform().Position() - position).Magnitude();
        if (!nearest || d < best) {
            nearest = pet;
            best = d;
        }
    }
    // The distance is tested once, on the nearest pet, and includes the limit: with 5, a pet at
    // exactly 5 is returned.
    return nearest && best <= distance ? nearest : nullptr;
}

int MonsterService::Count() const {
    return static_cast<int>(
        std::count_if(_enemies.begin(), _enemies.end(), [](const auto& h) { return h.Alive(); }));
}

}  // namespace game
