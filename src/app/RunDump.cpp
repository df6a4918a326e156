#include "app/RunDump.h"

#include <nlohmann/json.hpp>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/windows/WindowsService.h"

namespace app {

std::string DumpRun(engine::Engine& engine, engine::SceneManager& scenes) {
    nlohmann::json dump;
    dump["scenes"] = nlohmann::json::array();
    dump["state"] = nullptr;
    dump["windows"] = nlohmann::json::array();
    bool windowsListed = false;
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        engine::Context* context = scenes.ContextOf(*scene);
        if (!context)
            continue;
        dump["scenes"].push_back(scene->Name());
        // The registry of the first scene that has one: the level's is shared with its arena.
        if (auto* windows = context->TryResolve<game::WindowsService>(); windows && !windowsListed) {
            windowsListed = true;
            for (const auto& [id, window] : windows->WindowsDictionary())
                dump["windows"].push_back(std::string(engine::EnumName(id)));
        }
        if (!dump["state"].is_null())
            continue;
        if (auto* machine = context->TryResolve<game::GameStateMachine>(); machine && machine->ActiveState())
            dump["state"] = std::string(machine->ActiveState()->Name());
    }
    const game::LocalStorage& storage = game::SaveLoadService::Storage();
    const game::GeneralData& general = *storage.GeneralData;
    dump["world"] = std::string(engine::EnumToString(game::GameExtensions::CurrentWorldState));
    dump["timeScale"] = engine.GetTime().TimeScale();
    dump["gold"] = storage.MoneyData.Money;
    dump["crystals"] = general.Crystal;
    dump["ingots"] = general.Ingots;
    dump["location"] = std::string(engine::EnumToString(general.CurrentLocation));
    dump["level"] = std::string(engine::EnumToString(general.CurrentLevel));
    return dump.dump();
}

}  // namespace app
