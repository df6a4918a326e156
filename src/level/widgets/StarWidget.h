#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

// One star of a workshop card's star row: unlit, or lit in the colour of its group of five.
class StarWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Image;
    // One lit sprite per group; owned by the resources.
    std::vector<const engine::Sprite*> StarsEnable;
    const engine::Sprite* StarDisable = nullptr;

    // Lit with the group's sprite when useOtherStars, with the first one otherwise; a group beyond
    // the sprites given takes the last.
    void Enable(bool on, bool useOtherStars, int index);
};

}  // namespace game
