#pragma once

#include "engine/scene/Component.h"

namespace game {

// Base of the scene's points: where units are made, order, stand or aim.
class Point : public engine::Component {};

// A point units walk to.
class TargetPoint : public Point {};

}  // namespace game
