#pragma once

#include "engine/math/Vector.h"
#include "infrastructure/enums/UIContainerId.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

// The bouncing arrow window a can-afford hint shows.
class IUpgradeArrow {
public:
    virtual ~IUpgradeArrow() = default;
    // The window's component; its transform is the arrow's rectangle.
    virtual engine::Component& Window() = 0;
    // With isWorld, the arrow follows that world point.
    virtual void Init(engine::Vector3 worldPosition, bool isWorld) = 0;
    virtual void Close() = 0;
};

// Makes the arrow windows of the can-afford hints (the workshop service, which owns the windows).
class IUpgradeArrowFactory {
public:
    virtual ~IUpgradeArrowFactory() = default;
    // In the layer; none while an arrow window is registered already.
    virtual IUpgradeArrow* CreateUpgradeArrow(UIContainerId layer) = 0;
    // Under the parent; always a new one.
    virtual IUpgradeArrow* CreateUpgradeArrow(engine::Transform& parent) = 0;
};

}  // namespace game
