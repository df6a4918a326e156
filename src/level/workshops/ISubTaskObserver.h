#pragma once

#include "engine/core/Event.h"

namespace game {

// A scene object whose moments a level sub-task counts (a workshop built, an order completed).
class ISubTaskObserver {
public:
    virtual ~ISubTaskObserver() = default;
    virtual engine::Event<>& Increased() = 0;
};

}  // namespace game
