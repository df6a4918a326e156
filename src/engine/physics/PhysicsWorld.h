#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/ComponentList.h"

namespace engine {

class Camera;

class Engine;

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// The colliders and rigidbodies of one engine. Each physics step (FramePhase::Physics, inside
// every fixed step) moves the rigidbodies, then reports trigger enter, stay and exit between
// enabled colliders of which at least one is a trigger. A collider that is disabled or destroyed
// leaves its contacts without an exit; enabled again, it enters anew at the next step.
class PhysicsWorld {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    explicit PhysicsWorld(Engine& engine);
    static PhysicsWorld& Of(Engine& engine);

    // The nearest collider the ray enters within maxDistance, triggers included. A ray that starts
    // inside a collider does not hit that one.
    // The tap ray: through a screen point (pixels) from the camera.
    std::optional<RaycastHit> RaycastFromScreen(const Camera& camera, Vector2 screenPoint,
                                                float maxDistance = std::numeric_limits<float>::infinity(),
                                                uint32_t layerMask = kDefaultRaycastLayers) const;
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = kDefaultRaycastLayers) const;
    // Colliders touching the sphere, in creation order, at most results.size() of them; returns how
    // many were written.
    size_t OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> results,
                         uint32_t layerMask = kAllLayers) const;
    std::vector<Handle<Collider>> OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                size_t maxResults) const;

    // Runs one physics step of dt seconds; the frame loop calls it.
    void Step(float dt);

    size_t ColliderCount() const { return colliders_.Size(); }
    size_t ContactCount() const { return contacts_.size(); }

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);

private:
    struct Contact {
        uint64_t a, b;  // collider serials, a < b
        Handle<Collider> first, second;
        bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool SamePair(const Contact& o) const { return a == o.a && b == o.b; }
    };
    struct Entry {
        Collider* collider;
        WorldShape shape;
        Bounds bounds;
        uint64_t serial;
        bool trigger;
        bool bodyKnown;
        Rigidbody* body;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Pending {
        Phase phase;
        Handle<Collider> a, b;
    };

    void FindContacts();
    void Dispatch();
    static void Send(Phase phase, Collider& self, Collider& other);
    static void SendTo(Phase phase, GameObject& receiver, Collider& other);
    Rigidbody* BodyOf(Entry& e);

    Engine& engine_;
    mutable ComponentList<Collider> colliders_;
    ComponentList<Rigidbody> bodies_;
    std::vector<Contact> contacts_;  // sorted
    // Scratch of one step, kept to avoid allocations.
    std::vector<Entry> entries_;
    std::vector<uint32_t> order_;
    std::vector<Contact> found_;
    std::vector<Pending> pending_;
    Subscription step_;
};

}  // namespace engine
