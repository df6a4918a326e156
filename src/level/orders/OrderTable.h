#pragma once

#include "engine/scene/Component.h"

namespace game {

// Marks the counter model of an order point.
class OrderTable : public engine::Component {};

}  // namespace game
