#pragma once

#include "infrastructure/starters/SavingStarter.h"

namespace game {

// A boss scene's entry: saves like the level starter, without the income offer.
class MetaBossStarter : public SavingStarter {};

}  // namespace game
