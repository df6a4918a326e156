/*
 * Picks one star's sprite from its lit state and its group.
 */
#include "level/widgets/StarWidget.h"

#include <algorithm>

namespace game {

void StarWidget::Enable(bool on, bool useOtherStars, int index) {
    engine::Image* image = Image.Get();
    if (!image)
        return;
    if (!on || StarsEnable.empty()) {
        image->SetSprite(StarDisable);
        return;
    }
    const int last = static_cast<int>(StarsEnable.size()) - 1;
    // With three sprites, index 4 clamps to 2 and index -1 to 0. The empty check above keeps last
    // from being -1, which std::clamp could not take.
    const int at = useOtherStars ? std::clamp(index, 0, last) : 0;
    image->SetSprite(StarsEnable[static_cast<size_t>(at)]);
}

}  // namespace game
