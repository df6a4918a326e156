#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/OutsideOperations.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/runtime/ComponentScheduler.h"
#include "engine/runtime/FramePhase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {

class CameraRegistry;
class Input;
class RoutineScheduler;
class Screen;
class TaskScheduler;
class TweenManager;
class UiSystem;

// The runtime: objects and scenes, their callbacks, the clocks and the frame loop. Main thread.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys every object with its callbacks.
    ~Engine();

    // One frame: the twelve steps of the frame loop.
    void Step(double realDeltaSeconds);

    // Clocks and services.
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    IRandom& Random() { return *random_; }
    void SetRandom(std::unique_ptr<IRandom> random) { random_ = std::move(random); }
    IWallClock& WallClock() { return *wallClock_; }
    void SetWallClock(std::unique_ptr<IWallClock> clock) { wallClock_ = std::move(clock); }
    MainThreadQueue& MainThread() { return mainThread_; }
    OutsideOperations& Outside() { return outside_; }
    Layers& GetLayers() { return layers_; }
    RoutineScheduler& Routines() { return *routines_; }
    TaskScheduler& Tasks() { return *tasks_; }
    // Cameras, tweens, the UI tree and input.
    Screen& GetScreen() const { return *screen_; }
    CameraRegistry& Cameras() const { return *cameras_; }
    TweenManager& Tweens() const { return *tweens_; }
    Input& GetInput() const { return *input_; }
    UiSystem& Ui() const { return *ui_; }

    // Objects. A root joins the active scene; under an inactive parent, or with active = false,
    // the object's awake and enable wait for its activation.
    template <typename TTransform = Transform>
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool active = true) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return Create(std::move(name), std::make_unique<TTransform>(), parent, active);
    }
    void Destroy(GameObject& object);
    void Destroy(GameObject& object, float seconds);
    void Destroy(Component& component);
    // Keeps a root object across single scene loads.
    void KeepAcrossLoads(GameObject& root);

    // Active objects of every loaded scene and the kept objects, in creation order.
    template <typename T>
    T* FindObjectOfType() const {
        for (GameObject* o : objects_) {
            if (o && o->ActiveInHierarchy()) {
                if (T* t = o->GetComponent<T>()) return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (GameObject* o : objects_) {
            if (o && o->ActiveInHierarchy()) {
                for (T* t : o->GetComponents<T>()) out.push_back(t);
            }
        }
        return out;
    }
    GameObject* Find(std::string_view name) const;
    size_t ObjectCount() const { return objects_.size() - objectHoles_; }

    // Scenes.
    // With no scene loaded, an empty one is made so that objects always have a home.
    Scene& ActiveScene() {
        if (!activeScene_) activeScene_ = &CreateScene("Untitled");
        return *activeScene_;
    }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& KeptScene() const { return *keptScene_; }
    // A scene that is not loaded keeps its objects inactive until ActivateScene.
    Scene& CreateScene(std::string name, bool loaded = true);
    // Marks the scene loaded and activates its roots in order: awake and enable per component in
    // hierarchy order.
    void ActivateScene(Scene& scene);
    // Roots created meanwhile join this scene instead of the active one (a scene being built).
    class CreationScope {
    public:
        CreationScope(Engine& engine, Scene& scene) : engine_(engine), previous_(engine.creationScene_) {
            engine.creationScene_ = &scene;
        }
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;
        ~CreationScope() { engine_.creationScene_ = previous_; }

    private:
        Engine& engine_;
        Scene* previous_;
    };
    // Starts every live component that has not started yet (a scene activation runs one).
    void RunStartPass() { scheduler_.RunStartPass(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    // Destroys every root of the scene now, with callbacks, and unloads it (the kept scene stays).
    void UnloadNow(Scene& scene);

    // Application callbacks to every live component, in creation order.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();
    // Going to the background: focus(false) then pause(true); coming back: pause(false), focus(true).
    void EnterBackground() {
        SendFocus(false);
        SendPause(true);
    }
    void ReturnFromBackground() {
        SendPause(false);
        SendFocus(true);
    }

    // Per-engine facilities (physics, navigation, animation, audio): made with the engine as their
    // argument on first use, freed with the engine after every object is gone, newest first.
    template <typename T>
    T& Facility() {
        if (T* found = FindFacility<T>()) return *found;
        auto owned = std::make_shared<T>(*this);
        T& ref = *owned;
        facilities_.push_back({std::type_index(typeid(T)), std::move(owned)});
        return ref;
    }
    template <typename T>
    T* FindFacility() const {
        for (const auto& f : facilities_) {
            if (f.type == std::type_index(typeid(T))) return static_cast<T*>(f.instance.get());
        }
        return nullptr;
    }

    // Facilities and the container hook into the frame here, in subscription order.
    [[nodiscard]] Subscription OnPhase(FramePhase phase, std::function<void()> action) {
        return phases_[static_cast<size_t>(phase)].Subscribe([a = std::move(action)] { Guarded(a); });
    }
    // Raised at the destroy call for the object and each descendant.
    Event<GameObject&>& ObjectDestroyRequested() { return objectDestroyRequested_; }
    // Raised for each object that stops being active in the hierarchy.
    Event<GameObject&>& ObjectDeactivated() { return objectDeactivated_; }
    // Raised after a component's destroy callback, before it is freed.
    Event<Component&>& ComponentDestroyed() { return componentDestroyed_; }

private:
    friend class GameObject;
    friend class Component;

    GameObject& Create(std::string name, std::unique_ptr<Transform> transform, GameObject* parent, bool active);
    void Register(GameObject& object);
    void Unregister(GameObject& object);

    // Lifecycle.
    void AttachComponent(GameObject& object, Component& component);
    void RefreshActivation(GameObject& object);
    void Activate(GameObject& root);
    void Deactivate(GameObject& root);
    void MakeLive(Component& c);
    void MakeDead(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    void RequestDestroy(GameObject& object);
    void RunDestroyCallbacks(GameObject& object);
    void RunDestroyCallbacks(Component& component);
    void FlushDestroys();
    void FreeObject(GameObject& object);
    void RunDelayed();
    void RunPhase(FramePhase phase) { phases_[static_cast<size_t>(phase)].Raise(); }
    template <typename F>
    void ForEachLive(F&& f);

    struct DelayedDestroy {
        Handle<GameObject> object;
        double due;
    };
    struct DelayedCall {
        Handle<Component> owner;
        double due;
        std::function<void()> action;
    };
    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
    };

    Time time_;
    std::unique_ptr<IRandom> random_;
    std::unique_ptr<IWallClock> wallClock_;
    MainThreadQueue mainThread_;
    OutsideOperations outside_;
    Layers layers_;
    ComponentScheduler scheduler_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* keptScene_ = nullptr;
    Scene* creationScene_ = nullptr;

    std::vector<GameObject*> objects_;  // creation order; freed ones leave a hole
    size_t objectHoles_ = 0;
    uint64_t nextSerial_ = 1;

    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<DelayedCall> delayedCalls_;

    std::array<Event<>, static_cast<size_t>(FramePhase::Count)> phases_;
    Event<GameObject&> objectDestroyRequested_;
    Event<GameObject&> objectDeactivated_;
    Event<Component&> componentDestroyed_;
    bool shuttingDown_ = false;

    std::unique_ptr<Screen> screen_;
    std::unique_ptr<CameraRegistry> cameras_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Input> input_;
    struct FacilityEntry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    std::vector<FacilityEntry> facilities_;

    // Last, so routines and task frames go before the rest of the engine.
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<RoutineScheduler> routines_;
};

}  // namespace engine
