/*
 * Adds the state of the warriors, their targets and the transformation to a JSON dump owned by the
 * caller. DumpWarriors looks up the contexts that hold the services and passes plain pointers to
 * the helpers, which turn a null into -1, an empty array or JSON null rather than failing.
 * Warriors are searched for by type across the engine, so they are listed even without a battle
 * service, while targets come from the battle's own list. The battle counts go only into a
 * "battle" object the dump already holds, so that section has to be written first.
 */
#include "app/WarriorsDump.h"

#include <algorithm>

#include "app/SceneProbe.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/enums/UnitType.h"
#include "level/battle/BattleCounters.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/BattleService.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/Enemy.h"
#include "level/siege/TransformationService.h"
#include "level/units/StateKey.h"
#include "level/warriors/BuilderStateMachine.h"
#include "level/warriors/Warrior.h"

namespace app {

namespace {

// The kind comes from the machine's runtime class, and one that matches no cast is reported as a
// plain Warrior. The first match wins, so a class derived from one tested here needs its own test
// above its base's.
game::UnitType Kind(const game::WarriorStateMachine& machine) {
    if (dynamic_cast<const game::BuilderStateMachine*>(&machine))
        return game::UnitType::Builder;
    if (dynamic_cast<const game::BreadWinnerStateMachine*>(&machine))
        return game::UnitType::BreadWinner;
    if (dynamic_cast<const game::SiegeWarriorStateMachine*>(&machine))
        return game::UnitType::SiegeWarrior;
    return game::UnitType::Warrior;
}

// An empty handle gives JSON null, so the key stays in the dump and "no enemy" can be told from an
// enemy with an empty name.
template <typename T>
nlohmann::json NameOf(const engine::Handle<T>& handle) {
    const T* object = handle.Get();
    return object ? nlohmann::json(object->GetGameObject().Name()) : nlohmann::json();
}

// Handles are matched by id. The third equipped warrior gives 2; without a service, or for a
// warrior that is not equipped, the result is -1.
int IndexOf(const game::BattleService* service, const game::Warrior& warrior) {
    if (!service)
        return -1;
    const auto& list = service->EquippedWarriors.Get();
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.Id() == warrior.Id(); });
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

nlohmann::json Warriors(engine::Engine& engine, const game::BattleService* service) {
    nlohmann::json out = nlohmann::json::array();
    for (const game::WarriorStateMachine* machine : engine.FindObjectsOfType<game::WarriorStateMachine>()) {
        const game::Warrior* warrior = machine->GetGameObject().GetComponent<game::Warrior>();
        // Damage, enemy, target and speed are read from this component, so a machine whose object
        // lacks it is left out.
        if (!warrior)
            continue;
        const game::UnitBaseState* state = machine->CurrentState();
        const engine::NavAgent* agent = warrior->MeshAgent();
        out.push_back(
            {{"name", machine->GetGameObject().Name()},
             {"kind", std::string(engine::EnumName(Kind(*machine)))},
             {"state", state ? nlohmann::json(game::StateKey::OfInstance(*state).Name()) : nlohmann::json()},
             {"damage", warrior->Damage},
             {"enemy", NameOf(warrior->Enemy)},
             {"target", NameOf(warrior->Target)},
             {"index", IndexOf(service, *warrior)},
             {"speed", agent ? agent->Speed() : 0.0f}});
    }
    return out;
}

nlohmann::json Targets(const game::BattleEventDataScene* battle) {
    nlohmann::json out = nlohmann::json::array();
    if (!battle)
        return out;
    // Handles that no longer lead to a target are skipped, so a position in the array can be lower
    // than the position in WarriorTargets.
    for (const auto& handle : battle->WarriorTargets) {
        const game::CustomerTarget* target = handle.Get();
        if (!target)
            continue;
        out.push_back({{"name", target->GetGameObject().Name()},
                       {"kind", game::StateKey::OfInstance(*target).Name()},
                       {"type", std::string(engine::EnumName(target->Type))},
                       {"completed", target->IsCompleted()},
                       {"inProgress", target->InProgress}});
    }
    return out;
}

nlohmann::json Transformation(const game::TransformationService* service) {
    if (!service)
        return nullptr;
    return {{"level", service->Level()},
            {"maxLevel", service->GetMaxLevel()},
            {"value", service->GetValue()},
            {"maxValue", service->GetMaxValue()},
            {"progress", service->GetProgress()}};
}

}  // namespace

void DumpWarriors(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump) {
    engine::Context* battle = ContextWith<game::BattleEventDataScene>(engine, scenes);
    // The service is resolved from the context found for the battle's event data; without that
    // context both warriors' indices and targets fall back to their empty forms.
    const auto* service = battle ? battle->TryResolve<game::BattleService>() : nullptr;
    dump["warriors"] = Warriors(engine, service);
    dump["targets"] = Targets(battle ? battle->TryResolve<game::BattleEventDataScene>() : nullptr);
    engine::Context* transformation = ContextWith<game::TransformationService>(engine, scenes);
    dump["transformation"] =
        Transformation(transformation ? transformation->TryResolve<game::TransformationService>() : nullptr);
    // Indexing inserts a missing key as null, so a dump without a battle section ends up with
    // "battle" set to null and no counts.
    nlohmann::json& counts = dump["battle"];
    if (!counts.is_object())
        return;
    counts["equipped"] = game::BattleCounters::Equipped;
    counts["warriorDeaths"] = game::BattleCounters::WarriorDeaths;
    counts["targetActions"] = game::BattleCounters::TargetActions;
    counts["petsSpawned"] = game::BattleCounters::PetsSpawned;
}

}  // namespace app
