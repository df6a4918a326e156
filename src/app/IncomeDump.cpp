/*
 * Gathers the income side of a running level into the caller's JSON object. Each helper turns one
 * source, such as the scene's upgrade records or the saved skills, into a JSON value, and
 * DumpIncome stores the results under fixed keys. Saved values are written with or without a
 * level, while those that need a scene service fall back to an empty list or null when no context
 * provides it.
 */
#include "app/IncomeDump.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/SceneProbe.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "level/customers/Customer.h"
#include "level/staff/Cashier.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/wallet/WalletService.h"

namespace app {

namespace {

nlohmann::json Upgrades(const game::DataScene* data) {
    nlohmann::json out = nlohmann::json::array();
    // Without a level scene the list stays empty, so "upgrades" is an array in both cases.
    if (!data)
        return out;
    for (const auto& record : data->Upgrades)
        out.push_back({{"index", record->Index},
                       {"name", record->Name()},
                       {"price", record->Price()},
                       {"alternative", engine::EnumToString(record->PriceType())},
                       {"bought", record->IsCompleted()}});
    return out;
}

nlohmann::json Factors(const engine::Dictionary<game::WorkshopType, float>& factors) {
    nlohmann::json out = nlohmann::json::object();
    // Only the types present in the dictionary get a key, so a reader must allow for missing
    // workshop types.
    for (const auto& [type, value] : factors)
        out[engine::EnumToString(type)] = value;
    return out;
}

nlohmann::json UpgradeData(const game::UpgradeData& data) {
    return {{"staffCount", data.StaffCount},
            {"clientsCount", data.ClientsCount},
            {"staffSpeed", data.StaffSpeed},
            {"profit", Factors(data.Profit)},
            {"productionTime", Factors(data.ProductionTime)}};
}

nlohmann::json Skills(const game::GeneralData& general) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [type, skill] : general.Skills)
        out.push_back({{"type", engine::EnumToString(type)}, {"level", skill.Level}, {"value", skill.Value}});
    return out;
}

nlohmann::json Boosts(const game::GeneralData& general, const engine::IWallClock& clock) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [type, boost] : general.MoneyMultipliers) {
        // The end time and the present moment are taken from the same clock, so their difference
        // stays meaningful when that clock is not the system's.
        const auto end = game::DateTimeExtensions::GetDateTime(boost.Time, clock);
        const double left = std::chrono::duration<double>(end - clock.UtcNow()).count();
        // Whole seconds, never below zero: 12.6 left gives 13, and a boost that ended 3 seconds
        // ago is still listed, with 0.
        out.push_back({{"type", engine::EnumToString(type)},
                       {"multiplier", boost.Multiplier},
                       {"secondsLeft", std::max(0.0, std::round(left))}});
    }
    return out;
}

}  // namespace

void DumpIncome(nlohmann::json& dump, engine::Engine& engine, engine::SceneManager& scenes) {
    // Found through DataScene; the wallet below is resolved from this same context, so a wallet in
    // another scene would not be seen.
    engine::Context* level = ContextWith<game::DataScene>(engine, scenes);
    const game::LocalStorage& storage = game::SaveLoadService::Storage();
    // The save's general record must exist before a dump is made, as it is read through its
    // pointer here.
    const game::GeneralData& general = *storage.GeneralData;
    dump["upgrades"] = Upgrades(level ? level->TryResolve<game::DataScene>() : nullptr);
    dump["upgradeData"] = UpgradeData(storage.UpgradeData);
    dump["staff"] = engine.FindObjectsOfType<game::Cashier>().size();
    dump["customers"] = engine.FindObjectsOfType<game::Customer>().size();
    dump["skills"] = Skills(general);
    dump["boosts"] = Boosts(general, engine.WallClock());
    const game::WalletService* wallet = level ? level->TryResolve<game::WalletService>() : nullptr;
    // A missing wallet gives null, which a reader can tell from a real multiplier of 0 or 1.
    dump["multiplier"] = wallet ? nlohmann::json(wallet->Multiplier) : nlohmann::json();
    dump["adBoostProgress"] = general.ADBoostProgress;
}

}  // namespace app
