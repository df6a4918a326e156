/*
 * Reports a battle level as JSON, as a list of enemies and as a short summary. Both dumps first
 * find the scene context that holds the battle record, then take what they need from it; the kill
 * count comes from the save storage instead.
 */
#include "app/BattleDump.h"

#include "app/SceneProbe.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/BattleService.h"
#include "level/battle/Boss.h"
#include "level/battle/EnemyHpProgressProvider.h"

namespace app {

namespace {

// The context of the loaded scene that has a battle record; none outside a battle level.
engine::Context* BattleContext(engine::Engine& engine, engine::SceneManager& scenes) {
    // The kept scene and scenes still loading are passed over, and the first match wins. A scene
    // may have no context, hence the null test before the lookup.
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        engine::Context* context = scenes.ContextOf(*scene);
        if (context && context->TryResolve<game::BattleEventDataScene>())
            return context;
    }
    return nullptr;
}

// Current hit points come from the enemy's saved record and the maximum from the enemy itself.
// Without a record hp is null and inFight is false, while maxHp is still given.
nlohmann::json Enemy(const game::Enemy& enemy) {
    const game::EnemyPersistentData* record = enemy.PersistentData();
    return {{"name", enemy.GetGameObject().Name()},
            {"id", enemy.ID()},
            {"kind", ClickableKind(enemy)},
            {"hp", record ? nlohmann::json(record->Hp) : nlohmann::json()},
            {"maxHp", enemy.Health},
            {"active", enemy.GetGameObject().ActiveInHierarchy()},
            {"boss", dynamic_cast<const game::Boss*>(&enemy) != nullptr},
            {"inFight", record && record->InFight}};
}

}  // namespace

nlohmann::json DumpEnemies(engine::Engine& engine, engine::SceneManager& scenes) {
    nlohmann::json out = nlohmann::json::array();
    engine::Context* context = BattleContext(engine, scenes);
    if (!context)
        return out;
    // Resolve needs no check here, because BattleContext returns a context only after finding this
    // same record in it.
    for (const auto& handle : context->Resolve<game::BattleEventDataScene>().Enemies) {
        // Handles that no longer give an enemy are left out, so the array can be shorter than the
        // record's list and an index in it need not match.
        if (const game::Enemy* enemy = handle.Get())
            out.push_back(Enemy(*enemy));
    }
    return out;
}

nlohmann::json DumpBattle(engine::Engine& engine, engine::SceneManager& scenes) {
    engine::Context* context = BattleContext(engine, scenes);
    const auto* service = context ? context->TryResolve<game::BattleService>() : nullptr;
    // Covers two cases at once: no battle context, or a context with the record but no battle
    // service.
    if (!service)
        return nullptr;
    const auto* progress = context->TryResolve<game::EnemyHpProgressProvider>();
    return {{"bossDead", service->CheckBoss()},
            {"inBattleZone", service->CheckBattleZone()},
            {"progress", progress ? nlohmann::json(progress->GetProgress()) : nlohmann::json()},
            {"kills", game::SaveLoadService::Storage().EventData.KilledEnemies.size()}};
}

}  // namespace app
