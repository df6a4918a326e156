/*
 * Does the geometry for spheres and turned boxes in world space: bounds, containment, ray entry
 * and overlap. Box tests first project onto the box's own axes, which makes the box axis-aligned
 * around the origin; this works only while the three axes are unit length and perpendicular.
 * Overlap picks the test by the two kinds, and touching counts as overlap.
 */
#include "engine/physics/Shapes.h"

#include <cmath>
#include <limits>

namespace engine {

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    // Sizes are stored without sign here and in Box, since the tests compare distances against
    // them.
    s.radius = std::abs(radius);
    return s;
}

WorldShape WorldShape::Box(Vector3 center, Vector3 halfExtents, const Quaternion& rotation) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfExtents = {std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)};
    s.axes[0] = rotation * Vector3::Right();
    s.axes[1] = rotation * Vector3::Up();
    s.axes[2] = rotation * Vector3::Forward();
    return s;
}

Bounds WorldShape::GetBounds() const {
    if (kind == Kind::Sphere)
        return {center, {radius, radius, radius}};
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    Vector3 e;
    // Each world extent sums what the three box axes reach in that direction. Half extents of 1
    // turned 45 degrees about z give about 1.414 in x and y, and 1 in z.
    for (int i = 0; i < 3; ++i) {
        e.x += std::abs(axes[i].x) * h[i];
        e.y += std::abs(axes[i].y) * h[i];
        e.z += std::abs(axes[i].z) * h[i];
    }
    return {center, e};
}

namespace {

// Dot products with the axes undo the box's rotation, so no inverse quaternion is needed.
Vector3 ToLocal(const WorldShape& box, Vector3 p) {
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Clamping the sphere's center to the box gives the nearest point q of the box. With half extents
// 1, a local center (3, 0, 0) gives q (1, 0, 0), so a radius of 2 just touches. A center inside
// the box gives distance 0.
bool SphereBox(const WorldShape& box, Vector3 c, float r) {
    const Vector3 p = ToLocal(box, c);
    const Vector3 q{Clamp(p.x, -box.halfExtents.x, box.halfExtents.x),
                    Clamp(p.y, -box.halfExtents.y, box.halfExtents.y),
                    Clamp(p.z, -box.halfExtents.z, box.halfExtents.z)};
    return (p - q).SqrMagnitude() <= r * r;
}

// Separating axes of two turned boxes: their six face normals and the nine cross products.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    float r[3][3], absR[3][3];
    // When two edges are nearly parallel their cross product is close to zero, and rounding alone
    // could seem to separate the boxes. The small addition widens the radii so that this doesn't
    // happen.
    constexpr float kEps = 1e-6f;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kEps;
        }
    }
    const Vector3 d = b.center - a.center;
    // The offset is expressed in a's axes, as is r, so the tests below run in a's space.
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    // On a face normal of a, the boxes are apart when the center distance exceeds a's half extent
    // plus the reach of b. One separating axis is enough to return false.
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::abs(t[i]) > ha[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j])
            return false;
    }
    // Cross products of the edges catch boxes that pass edge to edge, which no face normal
    // separates. An edge adds nothing along its own cross product, so each radius has just two
    // terms.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb)
                return false;
        }
    }
    return true;
}

}  // namespace

bool WorldShape::Contains(Vector3 p) const {
    if (kind == Kind::Sphere)
        return (p - center).SqrMagnitude() <= radius * radius;
    const Vector3 l = ToLocal(*this, p);
    return std::abs(l.x) <= halfExtents.x && std::abs(l.y) <= halfExtents.y && std::abs(l.z) <= halfExtents.z;
}

namespace shapes {

std::optional<ShapeHit> Raycast(const WorldShape& shape, const Ray& ray, float maxDistance) {
    if (shape.kind == WorldShape::Kind::Sphere) {
        const Vector3 m = ray.origin - shape.center;
        // Solves for the distance along the ray with b and c; the quadratic has no leading factor
        // because the direction is taken as unit length. From 5 in front of the center of a sphere
        // of radius 1, c is 24, b is -5, disc is 1 and t is 4.
        const float c = m.SqrMagnitude() - shape.radius * shape.radius;
        if (c < 0)
            return std::nullopt;
        const float b = Vector3::Dot(m, ray.direction);
        const float disc = b * b - c;
        // With the origin outside, a positive b means the ray points away from the center.
        if (b > 0 || disc < 0)
            return std::nullopt;
        const float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance)
            return std::nullopt;
        const Vector3 n = (ray.GetPoint(t) - shape.center).Normalized();
        return ShapeHit{t, n};
    }
    const Vector3 o = ToLocal(shape, ray.origin);
    const float ol[3] = {o.x, o.y, o.z};
    const float h[3] = {shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z};
    if (shape.Contains(ray.origin))
        return std::nullopt;
    // tMin and tMax bound the stretch of the ray that lies between the face pairs handled so far.
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        const float dl = Vector3::Dot(ray.direction, shape.axes[i]);
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit. This also avoids dividing by almost zero.
        if (std::abs(dl) < 1e-8f) {
            if (std::abs(ol[i]) > h[i])
                return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - ol[i]) / dl;
        float t2 = (h[i] - ol[i]) / dl;
        if (t1 > t2)
            std::swap(t1, t2);
        // The ray is inside the box only after passing the last entry face, so the largest entry
        // distance wins and its axis gives the normal, turned against the ray.
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = dl > 0 ? -1.0f : 1.0f;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return std::nullopt;
    }
    // A negative tMin means the box lies behind the origin; axis stays -1 if the direction was
    // near zero on all three axes.
    if (axis < 0 || tMin < 0 || tMin > maxDistance)
        return std::nullopt;
    return ShapeHit{tMin, shape.axes[axis] * sign};
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        const float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.kind == K::Sphere)
        return SphereBox(b, a.center, a.radius);
    if (b.kind == K::Sphere)
        return SphereBox(a, b.center, b.radius);
    return BoxBox(a, b);
}

bool OverlapSphere(const WorldShape& shape, Vector3 center, float radius) {
    return Overlap(shape, WorldShape::Sphere(center, radius));
}

}  // namespace shapes

}  // namespace engine
