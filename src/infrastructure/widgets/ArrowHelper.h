#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct DataScene;

// Points a panel's arrow at a target: the panel is pivoted horizontally at the target's screen x,
// and the arrow moves under it within its padding.
class ArrowHelperBase : public engine::Component {
public:
    // The panel's rectangle.
    engine::Handle<engine::RectTransform> RectTransform;
    engine::Handle<engine::RectTransform> ArrowTransform;
    // The lowest and the highest anchored x of the arrow.
    engine::Vector2 ArrowPadding;

    virtual void Init(engine::Vector3 point);
    // The target in screen pixels.
    virtual engine::Vector3 GetScreenPoint(engine::Vector3 point) = 0;
};

// For a target in the game world, seen by the scene's camera.
class ArrowHelper : public ArrowHelperBase {
public:
    void Inject(const engine::Resolver& resolver) override;
    // Without a camera the point is taken as it is, with a warning.
    engine::Vector3 GetScreenPoint(engine::Vector3 point) override;

private:
    // The scene's context owns it and outlives the scene's objects.
    const DataScene* _dataScene = nullptr;
};

// For a target that is already a screen point.
class UIArrowHelper : public ArrowHelperBase {
public:
    engine::Vector3 GetScreenPoint(engine::Vector3 point) override { return point; }
};

}  // namespace game
