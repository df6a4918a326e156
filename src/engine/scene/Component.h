#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Resolver;
class Transform;

// A behaviour on a game object. Callbacks run in the order awake -> enable -> start -> updates
// while enabled and active in the hierarchy -> disable -> destroy.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awake.
    bool IsActiveAndEnabled() const { return live_; }
    bool Started() const { return started_; }
    bool DestroyPending() const { return destroyPending_; }

    // Deferred to the end of the frame.
    void Destroy();
    // Runs the action after the given seconds of scaled game time while this component lives.
    void Invoke(std::function<void()> action, float seconds);
    void CancelInvoke();

    // Takes this component's services from the container; runs before awake.
    virtual void Inject(const Resolver& /*resolver*/) {}

    // Routines owned by this component (see RoutineScheduler): refused while its object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    // Stops it only if this component owns it.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the component as not wanting the call, so it leaves that list at once.
    virtual void Update() { skips_ |= kSkipUpdate; }
    virtual void FixedUpdate() { skips_ |= kSkipFixedUpdate; }
    virtual void LateUpdate() { skips_ |= kSkipLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Between this object's collider and another, when at least one of them is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The transform is part of its object: it can be neither disabled nor destroyed alone.
    virtual bool IsTransform() const { return false; }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentScheduler;
    friend class PhysicsWorld;

    static constexpr uint8_t kSkipUpdate = 1, kSkipFixedUpdate = 2, kSkipLateUpdate = 4;

    GameObject* gameObject_ = nullptr;  // the owner
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // enable callback ran, disable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    uint8_t skips_ = 0;
    int32_t slots_[3] = {-1, -1, -1};  // positions in the update, fixed-update and late-update lists
};

}  // namespace engine
