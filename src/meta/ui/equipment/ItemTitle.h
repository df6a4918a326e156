#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DataEquip;

// An item's name ("_" shown as spaces), its rarity in the rarity's colour, the rarity again in the
// symbol text and the frame in that colour; parts left out stay as they are.
void ShowItemTitle(const DataEquip& item, engine::Text* name, engine::Text* rarity, engine::Text* symbol,
                   engine::Image* frame);

}  // namespace game
