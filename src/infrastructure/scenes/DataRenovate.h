#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/RecordTypes.h"
#include "engine/resources/Sprite.h"
#include "infrastructure/enums/LevelType.h"
#include "infrastructure/enums/LocationType.h"

namespace game {

class MainTask;

// A level's renovation: its before and after pictures, the gold it needs, where the win leads,
// whether the HUD shows its button, and the requirements. The file names its sprites and its task
// records by path; the loader resolves both.
class DataRenovate : public engine::TaggedRecord {
public:
    std::string Before;
    std::string After;
    // A threshold, never charged: the win resets the world's gold anyway.
    double Price = 0;
    LocationType NextLevelLocationType = LocationType::Story;
    LevelType NextLevelType = LevelType::Location_1;
    bool HideButton = false;
    std::vector<std::string> TaskPaths;

    // Filled by the loader; owned by the resources, which outlive every scene.
    const engine::Sprite* BeforeSprite = nullptr;
    const engine::Sprite* AfterSprite = nullptr;
    std::vector<std::shared_ptr<const MainTask>> Tasks;

    template <class V>
    void Visit(V& v) {
        v("before", Before);
        v("after", After);
        v("price", Price);
        v("nextLevelLocationType", NextLevelLocationType);
        v("nextLevelType", NextLevelType);
        v("hideButton", HideButton);
        v("tasks", TaskPaths);
    }
};

}  // namespace game
