/*
 * Writes the progression sections of the dump, from sub-tasks and chests to the daily rewards and
 * the running event. Most sections join two sources: saved progress, which is read directly from
 * the storage, and a scene service, which adds live values such as a timer or the current task.
 * FindService looks each service up across the loaded scenes, and the helpers accept a null
 * result. The saved part is therefore still written when no level is loaded, while the live part
 * becomes null or empty.
 */
#include "app/ProgressionDump.h"

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/renovation/RenovationService.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "progression/comics/ComicPanel.h"
#include "progression/daily/DailyRewardService.h"
#include "progression/events/DataEvent.h"
#include "progression/events/EventService.h"
#include "progression/renovation/MainTask.h"
#include "progression/rewards/DataReward.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"

namespace app {

namespace {

template <typename T>
T* FindService(engine::Engine& engine, engine::SceneManager& scenes) {
    // The first scene whose context can resolve the type wins, in the engine's scene order. The
    // kept scene and scenes still loading are passed over, so a service held only there is not
    // found.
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

// Needs no level: the switch is a static of the bootstrap and the steps come from the save.
nlohmann::json Tutorial() {
    nlohmann::json steps = nlohmann::json::array();
    for (game::TutorialType step : game::SaveLoadService::Storage().GeneralData->CompleteGuideSteps)
        steps.push_back(engine::EnumToString(step));
    return {{"enabled", game::GameBootstrap::EnableTutorial}, {"completeSteps", std::move(steps)}};
}

nlohmann::json SubTasks(const game::LevelSubTaskService* service) {
    nlohmann::json list = nlohmann::json::array();
    // Keeps the shape of the normal result, so a reader finds "current" and "list" in both cases.
    if (!service)
        return {{"current", nullptr}, {"list", std::move(list)}};
    for (const auto& task : service->LevelSubTasks()) {
        const game::SubTaskData* data = task->Data();
        nlohmann::json reward = nullptr;
        // The reward stays null when the task has no data or its data names no reward.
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
    // "current" holds the Id of a task and not its position in the list; it is null when no task
    // is current.
    return {{"current", current ? nlohmann::json(current->Id) : nlohmann::json()}, {"list", std::move(list)}};
}

nlohmann::json Chests() {
    nlohmann::json queue = nlohmann::json::array();
    // Chests are written in their saved order, each with the items it already holds.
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
    // All three are required: the scene data, its renovation record and the service. If one is
    // missing the whole section is null, with no partial result.
    if (!data || !data->DataRenovate || !service)
        return nullptr;
    nlohmann::json requirements = nlohmann::json::array();
    // Each condition is evaluated at the time of the dump, so "met" shows the present state and
    // not a saved one.
    for (const auto& task : data->DataRenovate->Tasks)
        requirements.push_back({{"text", task->Description()}, {"met", task->Condition()}});
    return {{"requirements", std::move(requirements)}, {"canRenovate", service->CanRenovation()}};
}

// The time and the day states come from the save, so they are written even without the service;
// only "secondsLeft" depends on it.
nlohmann::json DailyRewards(const game::DailyRewardService* service) {
    const game::DailyRewardPersistentData& data = game::SaveLoadService::Storage().GeneralData->DailyRewardPersistentData;
    nlohmann::json states = nlohmann::json::array();
    for (game::SubtaskState state : data.States)
        states.push_back(engine::EnumToString(state));
    const game::ReverseTimer* timer = service ? service->ReverseTimer() : nullptr;
    return {{"time", data.Time},
            {"states", std::move(states)},
            {"secondsLeft", timer ? nlohmann::json(timer->RemainingSeconds()) : nlohmann::json()}};
}

nlohmann::json Comic(engine::Engine& engine) {
    const auto panels = engine.FindObjectsOfType<game::ComicPanel>();
    // Only the first panel found is looked at, and having none is the same as not showing.
    const game::ComicPanel* panel = panels.empty() ? nullptr : panels.front();
    // A negative number means that there is no comic to name and is written as null, while 0 is a
    // valid number.
    const int number = panel ? panel->Number() : -1;
    return {{"showing", panel && panel->IsShowing()},
            {"number", number >= 0 ? nlohmann::json(number) : nlohmann::json()}};
}

// Joins three sources: the general save for the current and opened events, the event save for the
// end time and task progress, and the service for the timer and the task definitions. Without the
// service the task list is empty even if progress is saved.
nlohmann::json Event(const game::EventService* service) {
    const game::GeneralData& general = *game::SaveLoadService::Storage().GeneralData;
    nlohmann::json opened = nlohmann::json::array();
    for (game::GameEventType type : general.OpenedEvents)
        opened.push_back(engine::EnumToString(type));
    const auto& end = game::SaveLoadService::EventStorage().EventData.Time;
    const game::ReverseTimer* timer = service ? service->ReverseTimer() : nullptr;
    nlohmann::json tasks = nlohmann::json::array();
    const game::DataEvent* event = service ? service->DataEvent() : nullptr;
    const auto& saved = game::SaveLoadService::EventStorage().TaskData.SubTaskPersistentDatas;
    // Saved progress is one flat list running through all levels, so the position is not reset per
    // level. If level 1 has 3 tasks, the first task of level 2 reads entry 3.
    size_t position = 0;
    for (size_t level = 0; event && level < event->DataEventTasks.size(); ++level) {
        for (const auto& task : event->DataEventTasks[level].SubTasks) {
            // A save with fewer entries than the event has tasks gives default progress for the
            // rest, which also keeps the index in range.
            const game::SubTaskPersistentData entry =
                position < saved.size() ? saved[position] : game::SubTaskPersistentData{};
            // Advanced for an empty task slot too; otherwise every later task would show its
            // neighbour's progress.
            ++position;
            // Levels are counted from 1 in the output, though the loop counts from 0.
            tasks.push_back({{"level", level + 1},
                             {"kind", task ? engine::EnumToString(task->TaskId) : std::string()},
                             {"value", entry.Value},
                             {"count", task ? task->Count : 0},
                             {"state", engine::EnumToString(entry.State)}});
        }
    }
    // The enum's None and an empty end time both become null, so a reader has one way to test for
    // "no event" and "no end".
    return {{"current", general.CurrentEvent == game::GameEventType::None
                            ? nlohmann::json()
                            : nlohmann::json(engine::EnumToString(general.CurrentEvent))},
            {"level", engine::EnumToString(general.EventLevel)},
            {"opened", std::move(opened)},
            {"endTime", end && !end->empty() ? nlohmann::json(*end) : nlohmann::json()},
            {"secondsLeft", timer ? nlohmann::json(timer->RemainingSeconds()) : nlohmann::json()},
            {"tasks", std::move(tasks)}};
}

}  // namespace

// The services are looked up anew on each call, so the dump follows scene changes and keeps no
// pointers between calls.
void DumpProgression(engine::Engine& engine, engine::SceneManager& scenes, nlohmann::json& dump) {
    dump["tutorial"] = Tutorial();
    dump["subTasks"] = SubTasks(FindService<game::LevelSubTaskService>(engine, scenes));
    dump["chests"] = Chests();
    dump["renovation"] = Renovation(engine, scenes);
    dump["dailyRewards"] = DailyRewards(FindService<game::DailyRewardService>(engine, scenes));
    dump["comic"] = Comic(engine);
    dump["event"] = Event(FindService<game::EventService>(engine, scenes));
}

}  // namespace app
