/*
 * Computes a grid's cell size from the width its rectangle has in Start; a later resize does not
 * run it again.
 */
#include "infrastructure/widgets/GridAdjuster.h"

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void GridAdjuster::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    auto* grid = GetGameObject().GetComponent<engine::GridLayoutGroup>();
    if (!rect || !grid) {
        engine::Console::LogWarning("GridAdjuster on '" + GetGameObject().Name() +
                                    "' needs a UI rectangle and a grid layout on its object");
        return;
    }
    // Padding is taken off both sides: a width of 1040 with a padding of 20 leaves 1000.
    const float width = rect->Size().x - 2 * Padding;
    if (width > WIDE_ROW_WIDTH)
        CountInRow = WIDE_COUNT_IN_ROW;
    // Has to come before the division by CountInRow below.
    if (CountInRow < 1) {
        engine::Console::LogError("GridAdjuster on '" + GetGameObject().Name() +
                                  "': a row needs at least one cell; one is used");
        CountInRow = 1;
    }
    const engine::Vector2 old = grid->CellSize();
    // With 1000 for 5 cells and a spacing of 10, a cell is 200 - 10 = 190 wide; an old cell of 100
    // x 120 becomes 190 x 210.
    const float cellWidth = width / static_cast<float>(CountInRow) - grid->Spacing().x;
    grid->SetCellSize({cellWidth, old.y + (cellWidth - old.x)});
}

}  // namespace game
