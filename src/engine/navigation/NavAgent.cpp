/*
 * Turns a destination into a list of corners and moves the object along it, one step per Walk
 * call. SetDestination fills corners_ with the matching tail_ lengths and points next_ at the
 * first corner; Walk advances next_, and RemainingDistance and SteeringTarget read the same state.
 * Enabling registers the agent with the NavigationSystem, whose phase callback calls Walk.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/WalkGraph.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Vector3 NavAgent::Position() const {
    return GetTransform().Position();
}

bool NavAgent::SetDestination(Vector3 destination) {
    // A refused point also drops the old path, so the agent does not walk on to an earlier
    // destination.
    if (!Finite(destination)) {
        Console::LogWarning("NavAgent '" + GetGameObject().Name() +
                            "': the destination is not a finite point");
        ResetPath();
        return false;
    }
    destination_ = destination;
    const Vector3 from = Position();
    WalkGraph* graph = graph_.Get();
    if (!graph) {
        if (auto* nav = GetEngine().FindFacility<NavigationSystem>())
            graph = nav->GraphFor(GetGameObject());
    }
    corners_.clear();
    if (graph) {
        hasPath_ = graph->FindPath(from, destination, corners_);
    } else {
        corners_.push_back(destination);
        hasPath_ = true;
    }
    next_ = 0;
    tail_.assign(corners_.size(), 0);
    // Summed from the end: three corners with legs of 3 and 4 give tail_ = {7, 4, 0}. An empty
    // list fails the test at once.
    for (size_t i = corners_.size(); i-- > 1;)
        tail_[i - 1] = tail_[i] + Flat(corners_[i - 1], corners_[i]);
    if (!hasPath_)
        corners_.clear();
    return hasPath_;
}

float NavAgent::RemainingDistance() const {
    if (!hasPath_ || corners_.empty())
        return std::numeric_limits<float>::infinity();
    return Flat(Position(), corners_[next_]) + tail_[next_];
}

Vector3 NavAgent::SteeringTarget() const {
    if (!hasPath_ || corners_.empty())
        return Position();
    return corners_[next_];
}

void NavAgent::ResetPath() {
    corners_.clear();
    tail_.clear();
    next_ = 0;
    hasPath_ = false;
    velocity_ = {};
}

void NavAgent::Warp(Vector3 position) {
    ResetPath();
    GetTransform().SetPosition(position);
}

void NavAgent::Walk(float dt) {
    velocity_ = {};
    if (!hasPath_ || isStopped_ || dt <= 0 || speed_ <= 0 || corners_.empty())
        return;
    Transform& t = GetTransform();
    const Vector3 start = t.Position();
    Vector3 p = start;
    // It stops a hair inside the stopping distance: stopping exactly on it, rounding leaves the
    // remaining distance just above it half the time, and a walker waiting for
    // "remaining <= stopping distance" would wait forever.
    constexpr float kArrivalSlack = 1e-4f;
    // At speed 3.5 and dt 0.02 the step is at most 0.07. Well inside the stopping distance the
    // budget is negative, so the loop is skipped and the agent stays put.
    float budget = std::min(speed_ * dt, RemainingDistance() - stoppingDistance_ + kArrivalSlack);
    while (budget > 0) {
        // The corner is taken at the walker's own height, so p.y does not change.
        const Vector3 c{corners_[next_].x, p.y, corners_[next_].z};
        const float d = Flat(p, c);
        if (d <= budget) {
            p = c;
            budget -= d;
            // next_ stays on the last corner, which keeps it a valid index for RemainingDistance
            // and SteeringTarget after arrival.
            if (next_ + 1 >= corners_.size())
                break;
            ++next_;
        } else {
            p = p + (c - p) * (budget / d);
            budget = 0;
        }
    }
    if (!(p == start)) {
        t.SetPosition(p);
        velocity_ = (p - start) / dt;
    }
}

void NavAgent::OnEnable() {
    NavigationSystem::Of(GetEngine()).Register(*this);
}

void NavAgent::OnDisable() {
    velocity_ = {};
    if (auto* nav = GetEngine().FindFacility<NavigationSystem>())
        nav->Unregister(*this);
}

}  // namespace engine
