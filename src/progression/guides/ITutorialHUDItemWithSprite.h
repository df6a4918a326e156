#pragma once

#include "engine/resources/Sprite.h"
#include "progression/guides/ITutorialHUDItem.h"

namespace game {

// A HUD element whose guide highlight takes the shape of its sprite instead of a square.
class ITutorialHUDItemWithSprite : public ITutorialHUDItem {
public:
    virtual const engine::Sprite* Sprite() const = 0;
};

}  // namespace game
