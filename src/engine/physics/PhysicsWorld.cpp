/*
 * Runs trigger detection once per physics step and answers ray and sphere queries over the
 * registered colliders. A step moves the bodies, snapshots each collider's shape, finds the
 * overlapping pairs and compares them with the pairs of the step before to get enter, stay and
 * exit events. The events go out only after the comparison is finished, because callbacks may
 * change the collider list and the contacts. Queries don't use the snapshot: they compute shapes
 * from the current transforms, so they also see moves made since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // The fixed delta is read inside the callback, so a changed value counts from the next step
    // on.
    step_ = engine.OnPhase(FramePhase::Physics, [this] { Step(engine_.GetTime().FixedDeltaTime()); });
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    return engine.Facility<PhysicsWorld>();
}

void PhysicsWorld::Register(Collider& c) {
    // A second registration is ignored; a collider listed twice would yield the same pair twice in
    // one step.
    if (!colliders_.Contains(c))
        colliders_.Add(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    colliders_.Remove(c);
    const uint64_t s = c.Serial();
    // Matches by serial, which needs no live handle. Erasing keeps the remaining contacts in
    // order, as the merge in FindContacts requires.
    std::erase_if(contacts_, [s](const Contact& k) { return k.a == s || k.b == s; });
}

void PhysicsWorld::Register(Rigidbody& b) {
    if (!bodies_.Contains(b))
        bodies_.Add(b);
}

void PhysicsWorld::Unregister(Rigidbody& b) {
    bodies_.Remove(b);
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // Bodies move first, so the contacts found below belong to this step's positions.
    bodies_.ForEach([dt](Rigidbody& b) { b.Integrate(dt); });
    FindContacts();
    Dispatch();
}

// Looks the body up on first need and keeps it for the rest of the step, as few pairs get far
// enough to ask. bodyKnown is separate from the pointer because null is a valid answer: the
// collider has no body.
Rigidbody* PhysicsWorld::BodyOf(Entry& e) {
    if (!e.bodyKnown) {
        e.body = e.collider->AttachedRigidbody();
        e.bodyKnown = true;
    }
    return e.body;
}

// Fills pending_ with this step's events and leaves the current pairs in contacts_ for the next
// step to compare against.
void PhysicsWorld::FindContacts() {
    entries_.clear();
    colliders_.ForEach([this](Collider& c) {
        const WorldShape shape = c.Shape();
        entries_.push_back({&c, shape, shape.GetBounds(), c.Serial(), c.IsTrigger(), false, nullptr});
    });
    // Sweep along x: only boxes whose x ranges meet are compared.
    order_.resize(entries_.size());
    // Indices are sorted instead of the entries, which are larger to move.
    for (uint32_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    std::sort(order_.begin(), order_.end(), [this](uint32_t x, uint32_t y) {
        return entries_[x].bounds.center.x - entries_[x].bounds.extents.x <
               entries_[y].bounds.center.x - entries_[y].bounds.extents.x;
    });
    found_.clear();
    for (size_t i = 0; i < order_.size(); ++i) {
        Entry& a = entries_[order_[i]];
        const float maxX = a.bounds.center.x + a.bounds.extents.x;
        for (size_t j = i + 1; j < order_.size(); ++j) {
            Entry& b = entries_[order_[j]];
            // The order is by left edge, so every later box starts at least as far right and can't
            // meet this one either. With maxX at 2, a box starting at 2 is still tested and one
            // starting at 2.5 ends the loop.
            if (b.bounds.center.x - b.bounds.extents.x > maxX)
                break;
            // Only pairs with a trigger are reported. The tests run from cheap to costly: flags,
            // bounds, owner, exact shapes, then the parent search for bodies.
            if (!a.trigger && !b.trigger)
                continue;
            if (!a.bounds.Intersects(b.bounds))
                continue;
            if (&a.collider->GetGameObject() == &b.collider->GetGameObject())
                continue;
            if (!shapes::Overlap(a.shape, b.shape))
                continue;
            // Parts of one body do not touch each other.
            Rigidbody* bodyA = BodyOf(a);
            // The null test matters: two colliders without a body would otherwise compare equal
            // and be skipped.
            if (bodyA && bodyA == BodyOf(b))
                continue;
            // The lower serial goes first so a pair has one key however the sweep met it. If (2,
            // 5) came back as (5, 2), the merge would report an exit and an enter instead of a
            // stay.
            const bool aFirst = a.serial < b.serial;
            const Entry& lo = aFirst ? a : b;
            const Entry& hi = aFirst ? b : a;
            found_.push_back(
                {lo.serial, hi.serial, Handle<Collider>(lo.collider), Handle<Collider>(hi.collider)});
        }
    }
    // The sweep yields pairs by position; the merge needs both lists ordered by serials. This also
    // makes the event order independent of where the colliders stand.
    std::sort(found_.begin(), found_.end());

    pending_.clear();
    size_t i = 0, k = 0;
    // Walks both sorted lists at once. Old pairs (1,2), (3,5) and new pairs (1,2), (2,4) give stay
    // for (1,2), enter for (2,4) and exit for (3,5).
    while (i < found_.size() || k < contacts_.size()) {
        if (k == contacts_.size() || (i < found_.size() && found_[i] < contacts_[k])) {
            pending_.push_back({Phase::Enter, found_[i].first, found_[i].second});
            ++i;
        } else if (i == found_.size() || contacts_[k] < found_[i]) {
            pending_.push_back({Phase::Exit, contacts_[k].first, contacts_[k].second});
            ++k;
        } else {
            pending_.push_back({Phase::Stay, found_[i].first, found_[i].second});
            ++i;
            ++k;
        }
    }
    // The new pairs become the record for the next step, and found_ takes over the old buffer for
    // reuse.
    contacts_.swap(found_);
    // Entries hold raw collider pointers, so they are dropped before any callback runs.
    entries_.clear();
}

void PhysicsWorld::Dispatch() {
    // Callbacks may enable, disable or destroy colliders; each event checks both ends again.
    std::vector<Pending> events;
    // Moved to a local list so that a callback which runs Step can't change the list being walked.
    events.swap(pending_);
    for (const Pending& p : events) {
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled())
            continue;
        Send(p.phase, *a, *b);
        if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
            Send(p.phase, *b, *a);
    }
    events.clear();
    // Hands the buffer back for the next step, unless a callback left new events in pending_.
    if (pending_.empty())
        pending_.swap(events);
}

void PhysicsWorld::Send(Phase phase, Collider& self, Collider& other) {
    GameObject& own = self.GetGameObject();
    SendTo(phase, own, other);
    // The body's object hears about the contacts of its child colliders too.
    if (Rigidbody* body = self.AttachedRigidbody(); body && &body->GetGameObject() != &own) {
        SendTo(phase, body->GetGameObject(), other);
    }
}

void PhysicsWorld::SendTo(Phase phase, GameObject& receiver, Collider& other) {
    const auto& components = receiver.Components();
    // The size and element are read anew each round, because a callback may add components while
    // the loop runs.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Nothing hears of a trigger before its start.
        if (!c->Started() || !c->IsActiveAndEnabled())
            continue;
        Guarded([&] {
            switch (phase) {
                case Phase::Enter:
                    c->OnTriggerEnter(other);
                    break;
                case Phase::Stay:
                    c->OnTriggerStay(other);
                    break;
                case Phase::Exit:
                    c->OnTriggerExit(other);
                    break;
            }
        });
    }
}

// ---- queries ---------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    // Written as a negated comparison so that NaN is refused too. The direction test refuses a
    // zero direction; the shape tests count on unit length.
    if (!(maxDistance >= 0) || ray.direction.SqrMagnitude() < 0.5f)
        return std::nullopt;
    std::optional<RaycastHit> best;
    uint64_t bestSerial = 0;
    colliders_.ForEach([&](Collider& c) {
        // Masking with 31 keeps the shift within the 32 bits of the mask; layer 2 tests the value
        // 4.
        if ((layerMask & (1u << (c.Layer() & 31))) == 0)
            return;
        // Each hit shortens the ray for the colliders after it. A hit at exactly the limit still
        // comes back, which lets the tie rule below see it.
        const float limit = best ? best->distance : maxDistance;
        auto hit = shapes::Raycast(c.Shape(), ray, limit);
        if (!hit)
            return;
        // Equal distances go to the older collider, so the answer does not depend on join order.
        if (best && (hit->distance == best->distance && c.Serial() > bestSerial))
            return;
        best = RaycastHit{Handle<Collider>(c), ray.GetPoint(hit->distance), hit->normal, hit->distance};
        bestSerial = c.Serial();
    });
    return best;
}

size_t PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> results,
                                   uint32_t layerMask) const {
    if (results.empty() || !(radius >= 0))
        return 0;
    // All matches are gathered before cutting to the buffer size, since the list order need not be
    // creation order.
    std::vector<std::pair<uint64_t, Collider*>> found;
    colliders_.ForEach([&](Collider& c) {
        if ((layerMask & (1u << (c.Layer() & 31))) == 0)
            return;
        if (shapes::OverlapSphere(c.Shape(), center, radius))
            found.emplace_back(c.Serial(), &c);
    });
    const size_t n = std::min(results.size(), found.size());
    // Only the n lowest serials need sorting: serials 9, 4, 7 with room for two give 4, 7.
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n), found.end());
    for (size_t i = 0; i < n; ++i)
        results[i] = Handle<Collider>(found[i].second);
    return n;
}

std::vector<Handle<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                          size_t maxResults) const {
    // The full maxResults handles are allocated up front as the buffer, then cut to the number
    // written.
    std::vector<Handle<Collider>> out(maxResults);
    out.resize(OverlapSphere(center, radius, out, layerMask));
    return out;
}

std::optional<RaycastHit> PhysicsWorld::RaycastFromScreen(const Camera& camera, Vector2 screenPoint,
                                                         float maxDistance, uint32_t layerMask) const {
    // maxDistance counts from the origin of the camera's ray.
    return Raycast(camera.ScreenPointToRay(screenPoint), maxDistance, layerMask);
}

}  // namespace engine
