#include "app/ProgressionDump.h"

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/renovation/RenovationService.h"
#include "progression/renovation/MainTask.h"
#include "progression/rewards/DataReward.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"

namespace app {

namespace {

template <typename T>
T* FindService(engine::Engine& engine, engine::SceneManager& scenes) {
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        if (engine::Context* context = scenes.ContextOf(*scene)) {
            if (auto* service = context->TryResolve<T>())
                return service;
        }
    }
    return nullptr;
}

nlohmann::json Tutorial() {
    nlohmann::json steps = nlohmann::json::array();
    for (game::TutorialType step : game::SaveLoadService::Storage().GeneralData->CompleteGuideSteps)
        steps.push_back(engine::EnumToString(step));
    return {{"enabled", game::GameBootstrap::EnableTutorial}, {"completeSteps", std::move(steps)}};
}

nlohmann::json SubTasks(const game::LevelSubTaskService* service) {
    nlohmann::json list = nlohmann::json::array();
    if (!service)
        return {{"current", nullptr}, {"list", std::move(list)}};
    for (const auto& task : service->LevelSubTasks()) {
        const game::SubTaskData* data = task->Data();
        nlohmann::json reward = nullptr;
        if (data && data->Reward)
            reward = {{"type", engine::EnumToString(data->Reward->Type())}, {"count", data->Reward->Count()}};
        list.push_back({{"id", task->Id},
                        {"kind", data ? engine::EnumToString(data->TaskId) : std::string()},
                        {"value", task->Value()},
                        {"count", task->Count()},
                        {"state", engine::EnumToString(task->State())},
                        {"reward", std::move(reward)}});
    }
    const game::SubTask* current = service->CurrentSubTask();
    return {{"current", current ? nlohmann::json(current->Id) : nlohmann::json()}, {"list", std::move(list)}};
}

nlohmann::json Chests() {
    nlohmann::json queue = nlohmann::json::array();
    for (const auto& chest : game::SaveLoadService::Storage().GeneralData->ItemsReward) {
        nlohmann::json items = nlohmann::json::array();
        for (game::ItemType item : chest.Items())
            items.push_back(engine::EnumToString(item));
        queue.push_back({{"type", engine::EnumToString(chest.ChestType())}, {"items", std::move(items)}});
    }
    return {{"queue", std::move(queue)}};
}

nlohmann::json Renovation(engine::Engine& engine, engine::SceneManager& scenes) {
    const game::DataScene* data = FindService<game::DataScene>(engine, scenes);
    const game::RenovationService* service = FindService<game::RenovationService>(engine, scenes);
    if (!data || !data->DataRenovate || !service)
        return nullptr;
    nlohmann::json requirements = nlohmann::json::array();
    for (const auto& task : data->DataRenovate->Tasks)
        requirements.push_back({{"text", task->Description()}, {"met", task->Condition()}});
    return {{"requirements", std::move(requirements)}, {"canRenovate", service->CanRenovation()}};
}

}  // namespace

void DumpProgression(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump) {
    dump["tutorial"] = Tutorial();
    dump["subTasks"] = SubTasks(FindService<game::LevelSubTaskService>(engine, scenes));
    dump["chests"] = Chests();
    dump["renovation"] = Renovation(engine, scenes);
}

}  // namespace app
