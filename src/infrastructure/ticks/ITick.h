#pragma once

namespace game {

// Calls a scene component takes from TicksService instead of the engine's own callbacks.

// Once per frame, after the component updates.
class ITick {
public:
    virtual ~ITick() = default;
    virtual void Tick() = 0;
};

// Once per physics step.
class IFixedTick {
public:
    virtual ~IFixedTick() = default;
    virtual void FixedTick() = 0;
};

// Once per frame, after the late updates.
class ILateTick {
public:
    virtual ~ILateTick() = default;
    virtual void LateTick() = 0;
};

}  // namespace game
