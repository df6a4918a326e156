#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    Force,           // mass-dependent, over the next physics step
    Acceleration,    // over the next physics step
    Impulse,         // mass-dependent, at once
    VelocityChange,  // at once
};

// Moves its object by its velocity in each physics step; drag slows it. There is no gravity and
// no collision response: bodies pass through each other and only triggers report contact.
class Rigidbody : public Component {
public:
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float Mass() const { return mass_; }
    // Zero or less is refused.
    void SetMass(float mass);
    // A kinematic body is moved only by its transform.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // One physics step of dt seconds: pending forces, drag, then the move.
    void Integrate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 velocity_;
    Vector3 pendingAcceleration_;
    float drag_ = 0;
    float mass_ = 1;
    bool isKinematic_ = false;
};

}  // namespace engine
