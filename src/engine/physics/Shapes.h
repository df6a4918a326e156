#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A collider's shape in world space: a sphere, or a box turned by its object's rotation.
struct WorldShape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    Vector3 center;
    float radius = 0;     // sphere
    Vector3 halfExtents;  // box, along its own axes
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};

    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Box(Vector3 center, Vector3 halfExtents, const Quaternion& rotation);

    Bounds GetBounds() const;
    bool Contains(Vector3 point) const;
};

struct ShapeHit {
    float distance = 0;
    Vector3 normal;
};

namespace shapes {

// The first entry of the ray into the shape within maxDistance; a ray that starts inside misses.
std::optional<ShapeHit> Raycast(const WorldShape& shape, const Ray& ray, float maxDistance);
bool Overlap(const WorldShape& a, const WorldShape& b);
bool OverlapSphere(const WorldShape& shape, Vector3 center, float radius);

}  // namespace shapes

}  // namespace engine
