#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class TicksService;

// Base of scene components that take their per-frame calls from the scene's TicksService: while
// enabled it is registered for each of ITick, IFixedTick and ILateTick it implements. Derived
// classes that override Inject, OnEnable or OnDisable call these first.
class MonoCache : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<TicksService> ticksService_;
};

}  // namespace game
