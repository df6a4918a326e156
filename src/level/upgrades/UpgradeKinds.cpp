/*
 * Applies menu upgrades to the UpgradeData of the save and builds the texts and small icons their
 * cards show. Each Upgrade here changes its own data first and then calls DataUpgrade::Upgrade.
 * Staff and customer counts add up, walking speed and tap damage are replaced, and the per-product
 * factors are changed through EntryOf or, for all products at once, in a loop. CurrentValue reads
 * the same data back.
 */
#include "level/upgrades/UpgradeKinds.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/save/SaveLoadService.h"

namespace game {

namespace {

UpgradeData& Upgrades() {
    return SaveLoadService::Storage().UpgradeData;
}

// The entry of the type, added with the fallback first when the world has none.
float& EntryOf(engine::Dictionary<WorkshopType, float>& factors, WorkshopType type, float fallback) {
    factors.TryAdd(type, fallback);
    // TryAdd leaves an existing entry as it is, so Find has an entry to return here and needs no
    // null check.
    return *factors.Find(type);
}

// Reads without adding an entry. AllProfitUpgrade multiplies the entries that exist, so a read
// that added one would change what that upgrade reaches.
float ValueOf(const engine::Dictionary<WorkshopType, float>& factors, WorkshopType type, float fallback) {
    const float* value = factors.Find(type);
    return value ? *value : fallback;
}

}  // namespace

const engine::Sprite* StaffUpgrade::SmallIcon() const {
    return SpriteExtensions::Get(SpriteId::Plus);
}

std::string StaffUpgrade::Name() const {
    return fmt::format("+{0} Goblin", _count);
}

void StaffUpgrade::Upgrade() {
    Upgrades().StaffCount += _count;
    DataUpgrade::Upgrade();
}

float StaffUpgrade::CurrentValue() const {
    return static_cast<float>(Upgrades().StaffCount);
}

bool StaffUpgrade::ResolveReferences(engine::ResourceStore& resources) {
    bool ok = DataUpgrade::ResolveReferences(resources);
    // An empty path skips the lookup and counts as a missing template; UpgradeService::Apply
    // places no crate while the pointer is null.
    staffPresenterTemplate_ = _staffPresenter.empty() ? nullptr : resources.FindTemplate(_staffPresenter);
    if (!staffPresenterTemplate_) {
        engine::Console::LogError("StaffUpgrade: no staff crate template at '" + _staffPresenter + "'");
        ok = false;
    }
    return ok;
}

const engine::Sprite* ClientsUpgrade::SmallIcon() const {
    return SpriteExtensions::Get(SpriteId::Plus);
}

std::string ClientsUpgrade::Name() const {
    return fmt::format("+{0} Customer", _count);
}

void ClientsUpgrade::Upgrade() {
    Upgrades().ClientsCount += _count;
    DataUpgrade::Upgrade();
}

float ClientsUpgrade::CurrentValue() const {
    return static_cast<float>(Upgrades().ClientsCount);
}

void StaffSpeed::Upgrade() {
    Upgrades().StaffSpeed = _speed;
    DataUpgrade::Upgrade();
}

float StaffSpeed::CurrentValue() const {
    return Upgrades().StaffSpeed;
}

std::string TapDamageScaleUpgrade::Description() const {
    return fmt::format("x{0} to damage", _multipler);
}

void TapDamageScaleUpgrade::Upgrade() {
    Upgrades().TapDamageScale = _multipler;
    DataUpgrade::Upgrade();
}

float TapDamageScaleUpgrade::CurrentValue() const {
    return Upgrades().TapDamageScale;
}

const engine::Sprite* ProductionTimeUpgrade::SmallIcon() const {
    return SpriteExtensions::Get(SpriteId::Clock);
}

std::string ProductionTimeUpgrade::Name() const {
    return engine::EnumDisplayName(_workshopType);
}

std::string ProductionTimeUpgrade::Description() const {
    return fmt::format("{0} are made faster x{1}", Name(), _time);
}

void ProductionTimeUpgrade::Upgrade() {
    // Starting from 0 makes the first purchase set the divisor to _time itself: 2 gives 2, where a
    // start from 1 would give 3. A later 1.5 for the same product makes it 3.5.
    EntryOf(Upgrades().ProductionTime, _workshopType, 0) += _time;
    DataUpgrade::Upgrade();
}

float ProductionTimeUpgrade::CurrentValue() const {
    return ValueOf(Upgrades().ProductionTime, _workshopType, 1);
}

const engine::Sprite* ProfitUpgrade::SmallIcon() const {
    return SpriteExtensions::Get(SpriteId::ArrowUp);
}

std::string ProfitUpgrade::Name() const {
    return engine::EnumDisplayName(_workshopType);
}

std::string ProfitUpgrade::Description() const {
    return fmt::format("{0} profit x{1}", Name(), _profit);
}

void ProfitUpgrade::Upgrade() {
    // Factors compound: without an entry, a _profit of 2 gives 2, and a later 3 gives 6.
    EntryOf(Upgrades().Profit, _workshopType, 1) *= _profit;
    DataUpgrade::Upgrade();
}

float ProfitUpgrade::CurrentValue() const {
    return ValueOf(Upgrades().Profit, _workshopType, 1);
}

std::string AllProfitUpgrade::Description() const {
    return fmt::format("All profit x{0}", _allProfit);
}

void AllProfitUpgrade::Upgrade() {
    // Bound by reference, so the stored factors change: with an _allProfit of 2, entries of 1 and
    // 3 become 2 and 6.
    for (auto& [type, factor] : Upgrades().Profit)
        factor *= _allProfit;
    DataUpgrade::Upgrade();
}

}  // namespace game
