#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextSpriteSheet.h"
#include "infrastructure/enums/GameEventType.h"
#include "infrastructure/enums/GameType.h"
#include "infrastructure/helpers/Point.h"
#include "infrastructure/scenes/DataRenovate.h"

namespace engine {
class Template;
}

namespace game {

class DataChest;
class DataUpgrade;
class SubTaskData;
class WorkShopCreator;

// What a level scene hands to its services; filled from the scene file, read-only afterwards.
struct DataScene {
    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::Transform> EnterPoint;
    engine::Handle<engine::Transform> ExitPoint;
    engine::Handle<engine::Transform> CashierSpawnPoint;
    engine::Handle<engine::Transform> InvestorPoint;
    engine::Handle<engine::ParticleSystem> Confetti;
    // None in a level without renovation.
    std::shared_ptr<const game::DataRenovate> DataRenovate;
    // The chests a win grants, in order.
    std::vector<std::shared_ptr<const DataChest>> DataItemsRewards;
    // The level's sub-tasks in claiming order; a record may stand in several places.
    std::vector<std::shared_ptr<const SubTaskData>> LevelSubTasks;
    engine::Vector2 CameraBounds{-6, 2};
    // The counters, in scene order; cashiers take them from the last one backwards.
    std::vector<engine::Handle<Point>> OrderPoint;
    // The purchase spots, the first workshop's first.
    std::vector<engine::Handle<WorkShopCreator>> WorkShopBase;
    // The customers' body templates; owned by the resources.
    std::vector<const engine::Template*> Customers;
    // The menu upgrades in offer order; the order is part of the save format.
    std::vector<std::shared_ptr<DataUpgrade>> Upgrades;
    game::GameType GameType = game::GameType::Main;
    GameEventType EventType = GameEventType::None;
    // The coin glyphs of the level's texts: entry 0 is the coin, shown by glyph 1 (gold) or, in an
    // event world, glyph 2 (the event's gold). None without the setting.
    std::shared_ptr<engine::TextSpriteSheet> CurrencySpriteAsset;
    float CameraSwipeSpeed = 25;
};

}  // namespace game
