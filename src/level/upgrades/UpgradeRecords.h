#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ResourceStore;
}

namespace game {

class DataUpgrade;

// Reads a scene's menu upgrades by path, with their sprites and templates resolved.
class UpgradeRecords {
public:
    // In list order. A path that holds no upgrade record is left out with a log line, so the
    // upgrades after it move up a place (the resource check reports it beforehand).
    static std::vector<std::shared_ptr<DataUpgrade>> Load(engine::ResourceStore& resources,
                                                          const std::vector<std::string>& paths);
};

}  // namespace game
