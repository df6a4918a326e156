#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/stats/StatComparisonResult.h"

namespace game {

// One compared value: the number, the stat's icon and an arrow for better or worse.
class StatBoxWidget : public engine::Component {
public:
    engine::Handle<engine::Text> Value;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Arrow;
    // By StatType number.
    std::vector<const engine::Sprite*> Icons;
    // By CompareType number.
    std::vector<const engine::Sprite*> ArrowSprites;
    // The power box keeps its own icon.
    bool IsGeneral = false;
    bool IsInvertArrow = false;

    // Shows the row's second value when asked, else its first.
    void Init(const StatComparisonResult& row, bool useSecondValue);
    const engine::Sprite* GetIcon(StatType type) const;
    // Hidden for Equals.
    void UpdateArrow(CompareType verdict);
};

}  // namespace game
