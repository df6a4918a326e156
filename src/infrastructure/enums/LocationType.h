#pragma once

#include "engine/data/Enum.h"

namespace game {

// A themed world of the main game; the first part of a level scene's name.
// clang-format off
#define ANVIL_LOCATION_TYPE(X) \
    X(Battle, 0) X(Vikings) X(Middle_Ages) X(Heavenly) X(Bamboo_Grove) X(Pirates) X(Arabian) \
    X(Gladiator_Games) X(Magic_Shop) X(Aztecs) X(Steampunk) X(Witcher) X(Story)
ANVIL_ENUM(LocationType, ANVIL_LOCATION_TYPE)
// clang-format on

}  // namespace game
