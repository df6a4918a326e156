#pragma once

#include "level/staff/Cashier.h"

namespace game {

// The player's own character: the first staff member, who will wear the wardrobe's items.
class Player : public Cashier {};

}  // namespace game
