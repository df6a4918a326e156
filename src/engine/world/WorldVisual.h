#pragma once

#include <string>

#include "engine/data/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

#define ANVIL_WORLD_SHAPE(X) X(Box) X(Disc) X(Capsule)
ANVIL_ENUM(WorldShapeKind, ANVIL_WORLD_SHAPE)

// How a front end draws a world object without knowing its game class: a shape of a size and
// colour at the object's transform, an optional sprite by name and a label. State only.
class WorldVisual : public Component {
public:
    WorldShapeKind Shape() const { return shape_; }
    void SetShape(WorldShapeKind shape) { shape_ = shape; }
    // Box: width, height, depth; disc: diameter, thickness; capsule: diameter, height.
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Empty for none.
    const std::string& SpriteName() const { return sprite_; }
    void SetSpriteName(std::string name) { sprite_ = std::move(name); }
    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

private:
    WorldShapeKind shape_ = WorldShapeKind::Box;
    Vector3 size_ = Vector3::One();
    Color color_;
    std::string sprite_;
    std::string label_;
};

}  // namespace engine
