#pragma once

#include "engine/scene/Component.h"
#include "infrastructure/windows/ITransition.h"

namespace game {

// A scene component that slides; the transition service keeps these.
class TransitionElementBase : public engine::Component, public ITransition {};

}  // namespace game
