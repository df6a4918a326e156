#pragma once

#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class WalkGraph;

// Walks its object along a path on the ground plane (x/z; the height stays as it is), at `speed`
// units per second of scaled time, until it is within the stopping distance of the destination
// (so that at rest its remaining distance is at most the stopping distance).
// It moves the position only, never the rotation, and always from where the object stands now,
// so a push by a rigidbody or a teleport is simply continued from. Agents walk in
// FramePhase::Navigation, right after the updates and tickables of the frame.
class NavAgent : public Component {
public:
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float d) { stoppingDistance_ = d < 0 ? 0 : d; }

    // Computes the path at once: a straight line, or the scene's walk graph when there is one
    // (or the graph set here). False, with no path, when the destination cannot be reached.
    bool SetDestination(Vector3 destination);
    Vector3 Destination() const { return destination_; }
    bool HasPath() const { return hasPath_; }
    // The path's length from the current position; infinity without a path.
    float RemainingDistance() const;
    // The corner the agent walks towards now; its own position without a path.
    Vector3 SteeringTarget() const;
    const std::vector<Vector3>& Corners() const { return corners_; }
    // A stopped agent stands still and keeps its path.
    bool IsStopped() const { return isStopped_; }
    void SetStopped(bool stopped) { isStopped_ = stopped; }
    void ResetPath();
    // Moves the object there and drops the path.
    void Warp(Vector3 position);
    // The movement of the last walk step, per second.
    Vector3 Velocity() const { return velocity_; }

    // The graph this agent walks on instead of its scene's.
    void SetGraph(Handle<WalkGraph> graph) { graph_ = graph; }

    // One walk step of dt seconds; the navigation phase calls it.
    void Walk(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 Position() const;

    float speed_ = 3.5f;
    float stoppingDistance_ = 0;
    Vector3 destination_;
    std::vector<Vector3> corners_;
    std::vector<float> tail_;  // length of the path from each corner to the end
    size_t next_ = 0;
    bool hasPath_ = false;
    bool isStopped_ = false;
    Vector3 velocity_;
    Handle<WalkGraph> graph_;
};

}  // namespace engine
