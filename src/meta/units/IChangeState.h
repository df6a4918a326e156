#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "level/units/UnitArgs.h"

namespace game {

// A unit body that asks its state machine to switch: the machine on its object follows StateChanged.
class IChangeState {
public:
    virtual ~IChangeState() = default;
    virtual engine::Event<const IChangeState&, std::shared_ptr<UnitArgs>>& StateChanged() = 0;
};

}  // namespace game
