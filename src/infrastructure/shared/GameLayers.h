#pragma once

#include <string_view>

namespace engine {
class Layers;
}

namespace game {

// The game's own named layers.
class GameLayers {
public:
    // What the wardrobe's rotatable character preview is drawn on.
    static constexpr std::string_view Preview = "Preview";
    static constexpr int PreviewLayer = 8;
    // What the arena's enemies stand on.
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr int EnemyLayer = 9;

    static void Name(engine::Layers& layers);
};

}  // namespace game
