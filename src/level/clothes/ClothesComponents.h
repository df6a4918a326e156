#pragma once

#include <vector>

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "level/clothes/ClothesContainer.h"

namespace game {

// The clothes, headdresses and the character preview, as templates name them.
void RegisterClothesComponents(engine::ContentRegistry& registry);

// A model's sockets as its template lists them under "clothesContainers".
std::vector<ClothesContainer> ReadClothesContainers(engine::FieldReader& f);

}  // namespace game
