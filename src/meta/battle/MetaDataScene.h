#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "meta/battle/MetaStates.h"

namespace engine {
class Template;
}

namespace game {

// The arena scene's references, set in the scene: its camera, its points by step, where enemies,
// levels and chests go, and the templates it draws from.
class MetaDataScene : public engine::Component {
public:
    engine::Handle<engine::Camera> Camera;
    // Indexed by MetaStates: start, battle, chest, end.
    std::vector<engine::Handle<engine::Transform>> Points;
    engine::Handle<engine::Transform> EnemySpawnPoint;
    engine::Handle<engine::Transform> WorldTransform;
    const engine::Template* Player = nullptr;
    std::vector<const engine::Template*> Enemies;
    std::vector<const engine::Template*> Levels;
    engine::Handle<engine::Transform> ChestSpawnPoint;
    const engine::Template* Chest = nullptr;
    const engine::Template* Portal = nullptr;

    // The point of the step; none when the scene lacks it.
    engine::Transform* Point(MetaStates step) const;
};

}  // namespace game
