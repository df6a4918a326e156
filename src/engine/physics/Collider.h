#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// A shape the physics world knows while the collider is enabled on an active object. Its layer is
// its object's layer. A trigger reports overlaps to the components of both objects and blocks
// nothing (there is no collision response); rays and overlap queries find triggers too.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }
    // Offset from the object's origin, in its local space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }

    int Layer() const;
    const std::string& LayerName() const;
    // The world-space box around the shape as the transform stands now.
    Bounds GetBounds() const { return Shape().GetBounds(); }
    virtual WorldShape Shape() const = 0;
    // The rigidbody on this object or its nearest parent that has one.
    Rigidbody* AttachedRigidbody() const;
    // Order of creation among all colliders.
    uint64_t Serial() const { return serial_; }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 center_;
    bool isTrigger_ = false;
    uint64_t serial_;
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    // The radius grows with the largest axis of the object's scale.
    WorldShape Shape() const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }
    WorldShape Shape() const override;

private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
