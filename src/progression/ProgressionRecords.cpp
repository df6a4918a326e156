/*
 * Turns record paths into chest, reward and sub-task records whose references are already filled
 * in. Loading runs downwards: a sub-task loads its reward, a reward loads its chests, and each
 * goes through one typed read that logs a failure. The functions are static and keep nothing
 * between calls, so a repeated call asks the store again.
 */
#include "progression/ProgressionRecords.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/TextSpriteSheet.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/Workshop.h"
#include "progression/chests/DataChest.h"
#include "progression/rewards/DataRewardKinds.h"
#include "progression/rewards/MetaBossDataRewardChests.h"
#include "progression/subtasks/SubTaskData.h"

namespace game {

namespace {

template <typename T>
std::shared_ptr<T> Read(engine::ResourceStore& resources, std::string_view path, std::string_view what) {
    // The cast gives null for no record and for a record of another kind alike, so the one check
    // below covers both.
    auto record = std::dynamic_pointer_cast<T>(resources.ReadTagged(std::string(path) + ".json"));
    if (!record)
        engine::Console::LogError(fmt::format("ProgressionRecords: '{}' holds no {}", path, what));
    return record;
}

}  // namespace

std::shared_ptr<const DataChest> ProgressionRecords::LoadChest(engine::ResourceStore& resources,
                                                               std::string_view path) {
    return Read<DataChest>(resources, path, "chest record");
}

std::shared_ptr<DataReward> ProgressionRecords::LoadReward(engine::ResourceStore& resources, std::string_view path,
                                                           engine::Engine* engine) {
    auto reward = Read<DataReward>(resources, path, "reward record");
    if (!reward)
        return nullptr;
    auto sheet = std::make_shared<engine::TextSpriteSheet>(std::string(path));
    for (const std::string& name : reward->TextSpriteNames)
        sheet->AddEntry(name, sheet->AddGlyph(resources.FindSprite(name)));
    reward->TextSpriteAsset = std::move(sheet);
    if (auto* chest = dynamic_cast<DataRewardChest*>(reward.get()))
        chest->_chests = LoadChests(resources, chest->ChestPaths);
    if (auto* table = dynamic_cast<MetaBossDataRewardChests*>(reward.get())) {
        // An entry whose chest does not load stays in the table with a null Chest, so code that
        // reads the table has to allow for it.
        for (ChestChanceData& entry : table->ChestChancesDataData)
            entry.Chest = LoadChest(resources, entry.ChestPath);
    }
    if (auto* money = dynamic_cast<DataRewardMoney*>(reward.get()); money && engine) {
        // Summed afresh at each call, so later profit changes count: workshops at 10 and 15 give
        // 25, and one without data adds nothing. The engine is captured as a raw pointer and has
        // to outlive the calls.
        money->WorkshopProfits = [engine] {
            double sum = 0;
            for (const Workshop* workshop : engine->FindObjectsOfType<Workshop>()) {
                if (const DataWorkshop* data = workshop->Data())
                    sum += data->GetProfit();
            }
            return sum;
        };
    }
    return reward;
}

std::shared_ptr<const SubTaskData> ProgressionRecords::LoadSubTask(engine::ResourceStore& resources,
                                                                   std::string_view path, engine::Engine* engine) {
    auto task = Read<SubTaskData>(resources, path, "sub-task record");
    if (!task)
        return nullptr;
    if (!task->IconName.empty())
        task->Icon = resources.FindSprite(task->IconName);
    // An empty path means no reward; the check keeps it from being read as ".json" and logged as
    // an error.
    if (!task->RewardPath.empty())
        task->Reward = LoadReward(resources, task->RewardPath, engine);
    return task;
}

std::vector<std::shared_ptr<const SubTaskData>> ProgressionRecords::LoadSubTasks(
    engine::ResourceStore& resources, const std::vector<std::string>& paths, engine::Engine* engine) {
    std::map<std::string, std::shared_ptr<const SubTaskData>> read;
    std::vector<std::shared_ptr<const SubTaskData>> out;
    for (const std::string& path : paths) {
        // A new path starts as a null entry, so a failed one is remembered too and logged once.
        // For A, B, A the record A is loaded once and shared by places 0 and 2.
        auto [it, added] = read.try_emplace(path);
        if (added)
            it->second = LoadSubTask(resources, path, engine);
        // A record that does not read keeps its place, so the later ones keep their saved progress.
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::shared_ptr<const DataChest>> ProgressionRecords::LoadChests(engine::ResourceStore& resources,
                                                                             const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<const DataChest>> out;
    for (const std::string& path : paths) {
        // A failed path is dropped here, so positions in the result need not match those in the
        // path list.
        if (auto chest = LoadChest(resources, path))
            out.push_back(std::move(chest));
    }
    return out;
}

}  // namespace game
