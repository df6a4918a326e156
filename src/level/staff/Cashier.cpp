/*
 * Works out a staff member's money, speed and production time from base values, the saved upgrade,
 * the Run skill and the boost record. The formulas read boosts through Boost(), which falls back
 * to the member's own record when there is no booster, so they need no separate case for that.
 */
#include "level/staff/Cashier.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/orders/ISkillValues.h"

namespace game {

void Cashier::Inject(const engine::Resolver& resolver) {
    Unit::Inject(resolver);
    _skills = resolver.TryResolve<ISkillValues>();
    _store = resolver.TryResolve<engine::ResourceStore>();
}

void Cashier::Start() {
    Unit::Start();
    if (game::Booster* booster = _booster.Get())
        booster->Init(this);
}

game::Boost& Cashier::Boost() {
    game::Booster* booster = _booster.Get();
    return booster ? booster->Boost() : unboosted_;
}

const game::Boost& Cashier::Boost() const {
    const game::Booster* booster = _booster.Get();
    return booster ? booster->Boost() : unboosted_;
}

void Cashier::AddEffect(BoostType effect) {
    if (game::Booster* booster = _booster.Get())
        booster->AddEffect(effect);
}

// AllProfit is a percentage: 200 carried with a boost of 25 gives 250. The stored amount stays
// unboosted, so repeated calls do not compound it.
double Cashier::CurrentMoney() const {
    return _currentMoney + _currentMoney * static_cast<double>(Boost().AllProfit / 100.0f);
}

float Cashier::GetPerfectMultiplier() {
    if (!Boost().IsPerfect(GetEngine().Random()))
        return 1.0f;
    AddEffect(BoostType::Perfect);
    return 1.5f;
}

// Without a Run value the factor is 1. With Run at 1.2, a saved speed of 5 and a boost of 10, the
// result is 1.2 * 5.5 = 6.6.
float Cashier::CurrentSpeed() const {
    const std::optional<float> run = _skills ? _skills->SkillValue(SkillType::Run) : std::nullopt;
    const float staffSpeed = SaveLoadService::Storage().UpgradeData.StaffSpeed;
    return run.value_or(1.0f) * (staffSpeed + staffSpeed * Boost().Speed / 100);
}

// A boost of 20 turns 10 seconds into 8. Each call draws the instant chance anew and may add an
// effect, so ask once per item.
float Cashier::GetProductionTime(float seconds) {
    float factor = 1.0f;
    if (Boost().CanInstance(GetEngine().Random())) {
        factor = 0.0f;
        AddEffect(BoostType::Instantly);
    }
    return factor * (seconds - seconds * Boost().ProductionTime / 100);
}

const engine::Template* Cashier::FindModel(const std::string& path) const {
    return _store && !path.empty() ? _store->FindTemplate(path) : nullptr;
}

}  // namespace game
