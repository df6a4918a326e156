/*
 * Works out a warrior's walking speed: the agent's own speed, read once at start, raised by a
 * share that depends on the warrior's place in the battle service's equipped list.
 */
#include "level/warriors/Warrior.h"

#include <algorithm>

#include "engine/di/Context.h"
#include "level/battle/BattleService.h"
#include "level/warriors/Equipment.h"

namespace game {

void Warrior::Inject(const engine::Resolver& resolver) {
    Customer::Inject(resolver);
    _battleService = resolver.TryResolve<BattleService>();
}

void Warrior::Start() {
    if (const engine::NavAgent* agent = MeshAgent())
        _baseSpeed = agent->Speed();
    if (game::Equipment* equipment = Equipment.Get())
        equipment->Init();
}

float Warrior::SpeedPercent() const {
    if (!_battleService)
        return 0;
    const auto& list = _battleService->EquippedWarriors.Get();
    const auto at = std::find_if(list.begin(), list.end(),
                                 [this](const engine::Handle<Warrior>& h) { return h.Id() == Id(); });
    if (at == list.end())
        return 0;
    // Newcomers join at the front, so the newest has index 0. With 5 percent and index 2 this
    // gives 10, and a base speed of 4 becomes 4.4.
    return _speedPercent * static_cast<float>(at - list.begin());
}

float Warrior::CurrentSpeed() const {
    return _baseSpeed + _baseSpeed * SpeedPercent() / 100;
}

}  // namespace game
