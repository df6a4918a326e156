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

double Cashier::CurrentMoney() const {
    return _currentMoney + _currentMoney * static_cast<double>(_boost.AllProfit / 100.0f);
}

float Cashier::GetPerfectMultiplier() {
    return _boost.IsPerfect(GetEngine().Random()) ? 1.5f : 1.0f;
}

float Cashier::CurrentSpeed() const {
    const std::optional<float> run = _skills ? _skills->SkillValue(SkillType::Run) : std::nullopt;
    const float staffSpeed = SaveLoadService::Storage().UpgradeData.StaffSpeed;
    return run.value_or(1.0f) * (staffSpeed + staffSpeed * _boost.Speed / 100);
}

float Cashier::GetProductionTime(float seconds) {
    const float factor = _boost.CanInstance(GetEngine().Random()) ? 0.0f : 1.0f;
    return factor * (seconds - seconds * _boost.ProductionTime / 100);
}

const engine::Template* Cashier::FindModel(const std::string& path) const {
    return _store && !path.empty() ? _store->FindTemplate(path) : nullptr;
}

}  // namespace game
