/*
 * Builds JSON snapshots of an arena or boss fight and of the saved data around it. The dumps that
 * take an engine walk its loaded scenes, pass over the kept scene and stop at the first scene
 * whose context offers the service they need; the others read the save storage alone and work
 * without a scene. Small helpers turn one fighter, its stats and its abilities into JSON, with
 * enum values written by name. Missing parts come out as null, an empty array or zero, depending
 * on the field.
 */
#include "app/ArenaDump.h"

#include <string>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "meta/abilities/AbilityManager.h"
#include "meta/abilities/AbilityService.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/boss/MetaBossBattleService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "meta/units/MetaEnemy.h"
#include "meta/units/MetaPlayer.h"

namespace app {

namespace {

// Starts from an explicit object so that an empty stat list gives {} and not null. The type name
// is the key, so a type listed twice keeps its last value.
nlohmann::json StatsByType(const game::Stats& stats) {
    nlohmann::json out = nlohmann::json::object();
    for (const game::Stat& stat : stats.StatsList())
        out[engine::EnumToString(stat.Type())] = stat.Value();
    return out;
}

// Tells the class by cast, with the last name as the fallback: a further kind of MetaWarrior is
// reported as "MetaBoss" until it gets a test of its own here.
std::string Kind(const game::MetaWarrior& fighter) {
    if (dynamic_cast<const game::MetaPlayer*>(&fighter))
        return "MetaPlayer";
    if (dynamic_cast<const game::MetaEnemy*>(&fighter))
        return "MetaEnemy";
    return "MetaBoss";
}

// Writes an entry for every ability type, held or not, so the array's length does not depend on
// the hero's progress.
nlohmann::json Abilities(const game::MetaPlayer& hero) {
    nlohmann::json out = nlohmann::json::array();
    const game::AbilityManager* manager = hero.Abilities.Get();
    for (game::AbilityType type : engine::EnumValues<game::AbilityType>()) {
        // Without a manager, or without this ability in it, reloadLeft is written as 0, so a 0
        // does not prove that the ability exists. The "unlocked" flag is asked of AbilityService
        // and does not depend on this pointer.
        const game::AbilityBase* ability = manager ? manager->GetAbility(type) : nullptr;
        out.push_back({{"type", engine::EnumToString(type)},
                       {"unlocked", game::AbilityService::HasAbility(type)},
                       {"reloadLeft", ability ? ability->ReloadLeft() : 0.0f}});
    }
    return out;
}

nlohmann::json Fighter(const game::MetaWarrior& fighter) {
    const auto* enemy = dynamic_cast<const game::MetaEnemy*>(&fighter);
    // A fighter without health gets null for hp and maxHp, which keeps it apart from one whose
    // health has dropped to 0.
    const game::Health* health = fighter.Health();
    nlohmann::json effects = nlohmann::json::array();
    // The array is made before this test, so a fighter without an effect manager still has
    // "effects": [].
    if (const game::BattleEffectManager* manager = fighter.EffectManager()) {
        for (game::EquipPropertyType type : engine::EnumValues<game::EquipPropertyType>()) {
            if (manager->HasEffect(type))
                effects.push_back(engine::EnumToString(type));
        }
    }
    // Both sides of each health conditional are wrapped as json because they need one common type
    // to give either a number or null.
    nlohmann::json out = {{"kind", Kind(fighter)},
            {"name", enemy ? enemy->Name : fighter.GetGameObject().Name()},
            {"hp", health ? nlohmann::json(health->Value()) : nlohmann::json()},
            {"maxHp", health ? nlohmann::json(health->MaxValue()) : nlohmann::json()},
            {"inCombat", fighter.InCombat()},
            {"stats", StatsByType(fighter.Stats)},
            {"effects", effects}};
    // The "abilities" key exists for players alone; readers must expect it to be absent, not null,
    // on other fighters.
    if (const auto* hero = dynamic_cast<const game::MetaPlayer*>(&fighter))
        out["abilities"] = Abilities(*hero);
    return out;
}

}  // namespace

// Looks for a fight service scene by scene and returns from inside the loop, so one fight is
// reported even if several loaded scenes have one.
nlohmann::json DumpArena(engine::Engine& engine, engine::SceneManager& scenes) {
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        engine::Context* context = scenes.ContextOf(*scene);
        auto* battle = context ? context->TryResolve<game::MetaBattleService>() : nullptr;
        // The boss service is looked up only when there is no arena service, so at most one
        // pointer is set. After the check below exactly one is, and the later conditionals on
        // battle rely on that to dereference the other.
        auto* bossBattle = context && !battle ? context->TryResolve<game::MetaBossBattleService>() : nullptr;
        if (!battle && !bossBattle)
            continue;
        nlohmann::json fighters = nlohmann::json::array();
        for (const game::MetaWarrior* fighter : battle ? battle->Fighters() : bossBattle->Fighters())
            fighters.push_back(Fighter(*fighter));
        // The equipment service is optional here: without it heroStats and power are null while
        // the fighters and saved counters are still written.
        const auto* equip = context->TryResolve<game::MetaCharacterEquipService>();
        const game::MetaData& saved = game::SaveLoadService::Storage().GeneralData->MetaData;
        return {{"scene", scene->Name()},
                {"step", engine::EnumToString(battle ? battle->CurrentState() : bossBattle->CurrentState())},
                {"fighters", fighters},
                {"heroStats", equip ? StatsByType(equip->GetStats()) : nlohmann::json()},
                {"power", equip ? nlohmann::json(equip->CalculateGeneralStatValue()) : nlohmann::json()},
                {"autoLeveling", saved.AutoLeveling},
                {"winCount", saved.WinCount},
                {"loseCount", saved.LoseCount},
                {"battleCount", saved.BattleCount}};
    }
    // Converts to a JSON null, which differs from a fight with an empty fighter list.
    return nullptr;
}

// Reads the save and not the running abilities, so it needs no arena scene; without saved skills
// the result is [].
nlohmann::json DumpArenaSkills() {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [type, saved] : game::SaveLoadService::Storage().GeneralData->MetaData.Skills)
        out.push_back({{"type", engine::EnumToString(type)}, {"level", saved.Level}, {"value", saved.Value}});
    return out;
}

nlohmann::json DumpBosses() {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [type, saved] : game::SaveLoadService::Storage().GeneralData->MetaData.MetaBossPersistentData)
        out.push_back({{"type", engine::EnumToString(type)},
                       {"isOpen", saved.IsOpen},
                       {"tickets", saved.TicketCount},
                       {"adTickets", saved.TicketCountADS},
                       {"difficulty", saved.Difficulty}});
    return out;
}

nlohmann::json DumpCurrentBoss() {
    return engine::EnumToString(game::SaveLoadService::Storage().GeneralData->MetaData.CurrentBoss);
}

// Searches for the equipment service itself, not for a fight, so a scene can give an inventory
// here while DumpArena returns null.
nlohmann::json DumpInventory(engine::Engine& engine, engine::SceneManager& scenes) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        engine::Context* context = scenes.ContextOf(*scene);
        const auto* equip = context ? context->TryResolve<game::MetaCharacterEquipService>() : nullptr;
        if (!equip)
            continue;
        for (const auto& [slot, list] : equip->Items()) {
            for (const game::DataEquipPtr& item : list) {
                // An item may have no progress record; its progress is then written as 0.
                const game::MetaItemProgressData* record = item->ItemProgressData();
                items.push_back({{"slot", engine::EnumToString(slot)},
                                 {"type", engine::EnumToString(item->ItemType())},
                                 {"rarity", engine::EnumToString(item->RarityType())},
                                 {"level", item->Level()},
                                 {"progress", record ? record->Progress : 0.0f},
                                 {"equipped", item->IsWorn()}});
            }
        }
        // Stops after the first scene with the service, even when its inventory is empty, so items
        // of two scenes are never mixed.
        break;
    }
    return items;
}

}  // namespace app
