#pragma once

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

// An image with an on and an off sprite, and an icon shown or hidden with it.
class SwitchSpritesWithIcon : public engine::Component {
public:
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Image> Icon;
    const engine::Sprite* OnSprite = nullptr;
    const engine::Sprite* OffSprite = nullptr;

    void Switch(bool enable, bool enableIcon);
};

}  // namespace game
