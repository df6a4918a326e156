/*
 * Gathers forces between physics steps and turns them into movement when the physics world calls
 * Integrate. Force and Acceleration wait in pendingAcceleration_ for the next step, while Impulse
 * and VelocityChange alter the velocity at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {

void Rigidbody::SetMass(float mass) {
    // The negated comparison refuses NaN as well; AddForce divides by the mass, so it must stay
    // above zero.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Console::LogWarning("Rigidbody mass must be above zero; got " + std::to_string(mass));
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    // Clears stored motion, so the body doesn't resume it when it stops being kinematic.
    if (kinematic) {
        velocity_ = {};
        pendingAcceleration_ = {};
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) {
        Console::LogWarning("Rigidbody.AddForce ignores a force that is not a finite number");
        return;
    }
    if (isKinematic_)
        return;
    switch (mode) {
        case ForceMode::Force:
            // Uses the mass at the time of the call: force 10 on mass 2 adds 5, which a step of
            // 0.02 turns into 0.1 of velocity.
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
}

void Rigidbody::Integrate(float dt) {
    if (isKinematic_)
        return;
    velocity_ += pendingAcceleration_ * dt;
    // Forces last one step; a steady push must be added again before each one.
    pendingAcceleration_ = {};
    // Drag 2 over 0.02 seconds keeps 0.96 of the velocity. The floor at zero stops a large drag
    // from reversing the motion.
    if (drag_ > 0)
        velocity_ = velocity_ * std::max(0.0f, 1.0f - drag_ * dt);
    if (velocity_.SqrMagnitude() > 0) {
        Transform& t = GetTransform();
        t.SetPosition(t.Position() + velocity_ * dt);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetEngine()).Register(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = GetEngine().FindFacility<PhysicsWorld>())
        world->Unregister(*this);
}

}  // namespace engine
