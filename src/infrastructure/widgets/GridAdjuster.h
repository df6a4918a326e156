#pragma once

#include "engine/scene/Component.h"

namespace game {

// Fits the cells of its object's grid to the object's width once, when it starts: `CountInRow`
// cells a row (7 on a wide screen), keeping each cell's height-minus-width difference.
class GridAdjuster : public engine::Component {
public:
    static constexpr float WIDE_ROW_WIDTH = 1500;
    static constexpr int WIDE_COUNT_IN_ROW = 7;

    float Padding = 20;
    int CountInRow = 5;

protected:
    void Start() override;
};

}  // namespace game
