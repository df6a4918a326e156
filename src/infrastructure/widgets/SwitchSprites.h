#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

// An image showing one sprite of a list by index.
class SwitchSprites : public engine::Component {
public:
    engine::Handle<engine::Image> Image;
    std::vector<const engine::Sprite*> Sprites;

    // An index outside the list is logged and changes nothing.
    void Switch(int index);
};

}  // namespace game
