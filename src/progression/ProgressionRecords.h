#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace game {

class DataChest;
class DataReward;
class SubTaskData;

// Reads the progression records with the records, sprites and scene readings they refer to. Each
// returns none, with a log line, for a path that holds no record of its kind.
class ProgressionRecords {
public:
    static std::shared_ptr<const DataChest> LoadChest(engine::ResourceStore& resources, std::string_view path);
    // A money reward's share of the profits reads the workshops present in the engine's scenes;
    // without an engine it has none.
    static std::shared_ptr<DataReward> LoadReward(engine::ResourceStore& resources, std::string_view path,
                                                  engine::Engine* engine);
    static std::shared_ptr<const SubTaskData> LoadSubTask(engine::ResourceStore& resources, std::string_view path,
                                                          engine::Engine* engine);
    // The same path twice gives the same record; a path that holds none gives none in its place.
    static std::vector<std::shared_ptr<const SubTaskData>> LoadSubTasks(engine::ResourceStore& resources,
                                                                        const std::vector<std::string>& paths,
                                                                        engine::Engine* engine);
    static std::vector<std::shared_ptr<const DataChest>> LoadChests(engine::ResourceStore& resources,
                                                                    const std::vector<std::string>& paths);
};

}  // namespace game
