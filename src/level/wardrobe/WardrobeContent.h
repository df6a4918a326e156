#pragma once

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"

namespace game {

class BoostLines;

// The item records, the wardrobe windows' components and the check of the item records.
void RegisterWardrobeContent(engine::ContentRegistry& registry);
// The template fields of a boost list, for the lists built on it.
void ReadBoostLines(BoostLines& b, engine::FieldReader& f);

}  // namespace game
