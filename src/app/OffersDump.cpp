/*
 * Reports what the level offers beside its normal trade, reading scene services and two fields of
 * the save. DumpOffers looks up two contexts, one through the windows service for the HUD list and
 * one through the offline income service for the rest. Each helper accepts a null context and
 * answers with an empty list or null, so the keys are present even without a level.
 */
#include "app/OffersDump.h"

#include <cmath>
#include <string>

#include "app/SceneProbe.h"
#include "engine/data/Enum.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/income/OfflineIncomeService.h"
#include "level/investor/InvestorService.h"
#include "level/orders/OrderService.h"

namespace app {

namespace {

nlohmann::json Hud(engine::Context* level) {
    nlohmann::json out = nlohmann::json::array();
    const game::WindowsService* windows = level ? level->TryResolve<game::WindowsService>() : nullptr;
    if (!windows)
        return out;
    for (const auto& [id, element] : windows->HUDMap()) {
        // The map can hold an id whose element is gone; only ids with an existing element are
        // listed.
        if (element.Get())
            out.push_back(std::string(engine::EnumName(id)));
    }
    return out;
}

nlohmann::json OfflineIncome(engine::Context* level) {
    const game::OfflineIncomeService* income =
        level ? level->TryResolve<game::OfflineIncomeService>() : nullptr;
    // An offer that is pending but not yet on screen counts as none, so the section follows what
    // the player sees.
    if (!income || !income->HasOffer() || !income->IsPanelShown())
        return nullptr;
    return {{"income", income->Income()}, {"minutes", income->WholeMinutes()}};
}

nlohmann::json Investor(engine::Context* level) {
    const game::InvestorService* investor = level ? level->TryResolve<game::InvestorService>() : nullptr;
    if (!investor)
        return nullptr;
    // The currency decides which of the two reward getters is read, so "reward" makes sense only
    // together with "currency".
    const bool crystal = investor->CurrencyType() == game::CurrencyType::Crystal;
    return {
        {"visiting", investor->IsVisiting()},
        {"currency", engine::EnumToString(investor->CurrencyType())},
        {"reward", crystal ? static_cast<double>(investor->GetRewardCrystal()) : investor->GetRewardGold()},
        {"rewardCount", game::SaveLoadService::Storage().GeneralData->InvestorRewardCount}};
}

nlohmann::json Favourite(engine::Context* level) {
    const game::ActiveSkillService* skill = level ? level->TryResolve<game::ActiveSkillService>() : nullptr;
    if (!skill)
        return nullptr;
    // Indexed by the numeric value of the phase, so the names must follow the enum's order and
    // grow with it.
    const char* phases[] = {"Idle", "Active", "Cooldown"};
    const game::ReverseTimer* countdown = skill->ReverseTimer();
    // The level cannot be null at this point, since the skill service was resolved from it.
    const game::OrderService* orders = level->TryResolve<game::OrderService>();
    // The countdown is rounded to hundredths: 12.3456 becomes 12.35. Without a countdown it is 0,
    // and without an order service the bias reads "None".
    return {{"phase", phases[static_cast<int>(skill->CurrentPhase())]},
            {"product", engine::EnumToString(skill->Data().WorkshopType)},
            {"secondsLeft", countdown ? std::round(countdown->RemainingSeconds() * 100.0) / 100.0 : 0.0},
            {"bias", orders ? engine::EnumToString(orders->ActiveWorkshopType) : std::string("None")}};
}

}  // namespace

void DumpOffers(nlohmann::json& dump, engine::Engine& engine, engine::SceneManager& scenes) {
    // The two lookups may give different contexts, so a service must be resolved from the one that
    // holds it.
    engine::Context* level = ContextWith<game::WindowsService>(engine, scenes);
    engine::Context* services = ContextWith<game::OfflineIncomeService>(engine, scenes);
    dump["hud"] = Hud(level);
    dump["lastDate"] = game::SaveLoadService::Storage().GeneralData->LastDate;
    dump["offlineIncome"] = OfflineIncome(services);
    dump["investor"] = Investor(services);
    dump["favourite"] = Favourite(services);
}

}  // namespace app
