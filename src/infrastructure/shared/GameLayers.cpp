/*
 * Gives layers 8 and 9 their names in the layer table passed in.
 */
#include "infrastructure/shared/GameLayers.h"

#include <string>

#include "engine/scene/Layers.h"

namespace game {

void GameLayers::Name(engine::Layers& layers) {
    layers.SetName(PreviewLayer, std::string(Preview));
    layers.SetName(EnemyLayer, std::string(Enemy));
}

}  // namespace game
