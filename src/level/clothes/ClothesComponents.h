#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The clothes, headdresses and the character preview, as templates name them.
void RegisterClothesComponents(engine::ContentRegistry& registry);

}  // namespace game
