/*
 * Turns a collider's local settings and its object's transform into a world shape, computed anew
 * on each call, so moves and scale changes show at once. Enabling joins the physics world and
 * disabling leaves it, which also drops the collider's contacts there.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
// Counts up and never goes back, so a serial still names one collider after that collider is gone.
uint64_t nextColliderSerial = 1;
}  // namespace

Collider::Collider() : serial_(nextColliderSerial++) {}

int Collider::Layer() const {
    return GetGameObject().Layer();
}

const std::string& Collider::LayerName() const {
    return GetEngine().GetLayers().LayerToName(Layer());
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetGameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetEngine()).Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = GetEngine().FindFacility<PhysicsWorld>())
        world->Unregister(*this);
}

WorldShape SphereCollider::Shape() const {
    const Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    // Absolute values keep a mirrored scale usable: radius 0.5 under scale (2, -3, 1) becomes 1.5.
    const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return WorldShape::Sphere(t.TransformPoint(Center()), Radius() * scale);
}

WorldShape BoxCollider::Shape() const {
    const Transform& t = GetTransform();
    // May be negative under a mirrored scale; WorldShape::Box takes the absolute values.
    const Vector3 half = Vector3::Scale(Size(), t.LossyScale()) * 0.5f;
    return WorldShape::Box(t.TransformPoint(Center()), half, t.Rotation());
}

}  // namespace engine
