/*
 * Drives objects and components through awake, enable, start, disable and destroy, and runs the
 * frame that calls them. A component is live while it is enabled, awoken and on an active object;
 * MakeLive and MakeDead switch that state and keep the scheduler in step. Destroy calls mark and
 * queue, and FlushDestroys later runs the callbacks and frees the memory. Callbacks can change
 * nearly everything here, so loops go by index or over a snapshot of handles, and conditions are
 * tested again after a callback.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <thread>

#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Engine::Engine()
    : random_(std::make_unique<SeededRandom>()), wallClock_(std::make_unique<SystemWallClock>()) {
    Console::SetMainThread(std::this_thread::get_id());
    // The kept scene sits in scenes_ beside the ordinary ones, so a search for an ordinary scene
    // has to compare against keptScene_.
    keptScene_ = &CreateScene("DontDestroyOnLoad");
    activeScene_ = &CreateScene("Main");
    screen_ = std::make_unique<Screen>();
    cameras_ = std::make_unique<CameraRegistry>();
    tweens_ = std::make_unique<TweenManager>(*this);
    ui_ = std::make_unique<UiSystem>(*this);
    input_ = std::make_unique<Input>(*this);
    tasks_ = std::make_unique<TaskScheduler>(*this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Scenes in load order, then the kept objects.
    std::vector<Scene*> order;
    // Pointers are collected first because UnloadNow erases from scenes_.
    for (auto& s : scenes_) {
        if (s.get() != keptScene_) order.push_back(s.get());
    }
    for (Scene* s : order) UnloadNow(*s);
    UnloadNow(*keptScene_);
    while (!facilities_.empty()) facilities_.pop_back();
}

Scene& Engine::CreateScene(std::string name, bool loaded) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    scenes_.back()->loaded_ = loaded;
    return *scenes_.back();
}

void Engine::ActivateScene(Scene& scene) {
    scene.loaded_ = true;
    std::vector<Handle<GameObject>> roots;
    // Awake and enable callbacks may add, move or remove roots, so the loop below must not walk
    // roots_ itself.
    for (auto& r : scene.roots_) roots.emplace_back(*r);
    for (const auto& h : roots) {
        if (GameObject* r = h.Get()) RefreshActivation(*r);
    }
}

// ---- objects ---------------------------------------------------------------------------------

GameObject& Engine::Create(std::string name, std::unique_ptr<Transform> transform, GameObject* parent,
                           bool active) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name), std::move(transform)));
    GameObject& o = *owned;
    o.activeSelf_ = active;
    Register(o);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        // The parent's own request has already walked its subtree, so a child added afterwards is
        // marked and announced here. Freeing the parent normally frees it too, and its own queue
        // entry then finds an empty handle.
        if (parent->destroyPending_) RequestDestroy(o);
    } else {
        Scene& scene = creationScene_ ? *creationScene_ : ActiveScene();
        scene.Insert(std::move(owned), scene.RootCount());
    }
    RefreshActivation(o);
    return o;
}

void Engine::Register(GameObject& object) {
    object.serial_ = nextSerial_++;
    object.listIndex_ = objects_.size();
    objects_.push_back(&object);
}

void Engine::Unregister(GameObject& object) {
    // Descendants are freed together with their root, so their entries must go at the same time or
    // objects_ would keep dangling pointers.
    for (auto& child : object.children_) Unregister(*child);
    if (object.listIndex_ < objects_.size() && objects_[object.listIndex_] == &object) {
        // A hole instead of an erase keeps the creation order, the other objects' listIndex_ and
        // any index loop in progress valid.
        objects_[object.listIndex_] = nullptr;
        ++objectHoles_;
    }
}

GameObject* Engine::Find(std::string_view name) const {
    for (GameObject* o : objects_) {
        if (o && o->ActiveInHierarchy() && o->Name() == name) return o;
    }
    return nullptr;
}

void Engine::KeepAcrossLoads(GameObject& root) {
    if (root.parent_) {
        Console::LogWarning("KeepAcrossLoads only works for root objects");
        return;
    }
    Scene* from = root.scene_;
    if (from == keptScene_) return;
    // The two scenes differ here, so Take does not affect the count, and the root lands at the end
    // whichever argument is evaluated first.
    keptScene_->Insert(from->Take(root), keptScene_->RootCount());
}

// ---- lifecycle -------------------------------------------------------------------------------

void Engine::AttachComponent(GameObject& object, Component& c) {
    // Components of an inactive object wait; Activate wakes them later.
    if (!object.activeInHierarchy_) return;
    c.awoken_ = true;
    Guarded([&] { c.Awake(); });
    // Awake may have disabled or destroyed the component, switched its object off, or already made
    // it live through a nested activation, so everything is tested again.
    if (c.enabled_ && !c.live_ && object.activeInHierarchy_ && !c.destroyPending_) MakeLive(c);
}

void Engine::RefreshActivation(GameObject& object) {
    // A root has no parent to ask, so its scene's loaded flag takes that place: in an unloaded
    // scene even a root with activeSelf_ set stays inactive.
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_
                                             : (object.scene_ && object.scene_->loaded_);
    const bool desired = object.activeSelf_ && parentActive;
    if (desired && !object.activeInHierarchy_) {
        Activate(object);
    } else if (!desired && object.activeInHierarchy_) {
        Deactivate(object);
    }
}

namespace {
// Pre-order list of the objects of a subtree whose active-in-hierarchy flag turns to `active`.
void CollectFlip(GameObject& o, bool active, std::vector<Handle<GameObject>>& out,
                 void (*flip)(GameObject&, bool)) {
    // The flag is written through a function passed in by the Engine members, which have access to
    // the private field; this free function does not.
    flip(o, active);
    out.emplace_back(o);
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        GameObject& child = o.Child(i);
        // A child that is switched off itself is inactive either way, so its whole subtree is left
        // out.
        if (child.ActiveSelf() && child.ActiveInHierarchy() != active) CollectFlip(child, active, out, flip);
    }
}
}  // namespace

void Engine::Activate(GameObject& root) {
    // Flags first, so an awake already sees the whole subtree as active.
    std::vector<Handle<GameObject>> order;
    CollectFlip(root, true, order, [](GameObject& o, bool a) { o.activeInHierarchy_ = a; });
    for (const auto& h : order) {
        GameObject* o = h.Get();
        if (!o) continue;
        // The size is read again each round, so components added by an Awake are reached too, and
        // the loop ends once a callback deactivates the object.
        for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) {
            Component& c = *o->components_[i];
            if (c.IsTransform()) continue;
            // Awake runs once in a component's life; later activations go straight to enabling.
            if (!c.awoken_) {
                c.awoken_ = true;
                Guarded([&] { c.Awake(); });
            }
            if (c.enabled_ && !c.live_ && o->activeInHierarchy_ && !c.destroyPending_) MakeLive(c);
        }
    }
}

void Engine::Deactivate(GameObject& root) {
    std::vector<Handle<GameObject>> order;
    // As in Activate, flags change first, so an OnDisable already sees the whole subtree as
    // inactive.
    CollectFlip(root, false, order, [](GameObject& o, bool a) { o.activeInHierarchy_ = a; });
    for (const auto& h : order) {
        GameObject* o = h.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.live_) MakeDead(c);
        }
        objectDeactivated_.Raise(*o);
    }
}

void Engine::MakeLive(Component& c) {
    c.live_ = true;
    // Start runs once. A component that comes back after it rejoins the lists directly, at their
    // end; a new one goes through the queue first.
    if (c.started_) {
        scheduler_.Join(c);
    } else {
        scheduler_.QueueStart(c);
    }
    // Comes last, so an OnEnable that disables its own component finds it registered and MakeDead
    // can undo that.
    Guarded([&] { c.OnEnable(); });
}

void Engine::MakeDead(Component& c) {
    c.live_ = false;
    // A component that has not started holds no slots. Its start queue entry remains, and
    // RunStartPass skips it while it is not live.
    scheduler_.Leave(c);
    Guarded([&] { c.OnDisable(); });
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    if (c.IsTransform() || c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // The flag is stored in any case; for a component not yet awake or on an inactive object,
    // Activate reads it later.
    if (!c.awoken_ || !c.gameObject_->activeInHierarchy_) return;
    if (enabled && !c.live_ && !c.destroyPending_) {
        MakeLive(c);
    } else if (!enabled && c.live_) {
        MakeDead(c);
    }
}

// ---- destroy ---------------------------------------------------------------------------------

void Engine::Destroy(GameObject& object) { RequestDestroy(object); }

void Engine::Destroy(GameObject& object, float seconds) {
    if (seconds <= 0) {
        RequestDestroy(object);
        return;
    }
    // Due in game time: at 10 s with a delay of 2.5 the request is made in the first RunDelayed at
    // or after 12.5 s.
    delayedDestroys_.push_back({Handle<GameObject>(object), time_.GameTime() + seconds});
}

void Engine::Destroy(Component& component) {
    if (component.IsTransform()) {
        Console::LogError("Destroying the transform alone is not allowed; destroy its object instead");
        return;
    }
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    pendingDestroys_.push_back({{}, Handle<Component>(component)});
}

void Engine::RequestDestroy(GameObject& object) {
    if (object.destroyPending_) return;
    std::vector<Handle<GameObject>> subtree;
    auto mark = [&](auto& self, GameObject& o) -> void {
        o.destroyPending_ = true;
        // The mark stops components from going live or being started. Those already live keep
        // getting their frame calls until the flush.
        for (auto& c : o.components_) c->destroyPending_ = true;
        subtree.emplace_back(o);
        for (auto& child : o.children_) self(self, *child);
    };
    mark(mark, object);
    // One entry for the top object is enough, since its callbacks and its release cover the
    // descendants.
    pendingDestroys_.push_back({Handle<GameObject>(object), {}});
    // Registries and linked work forget the objects now, not at the end of the frame.
    for (const auto& h : subtree) {
        if (GameObject* o = h.Get()) objectDestroyRequested_.Raise(*o);
    }
}

void Engine::RunDestroyCallbacks(Component& c) {
    if (c.live_) MakeDead(c);
    // A component that never awoke gets no OnDestroy, but the event below is raised for it all the
    // same.
    if (c.awoken_) Guarded([&] { c.OnDestroy(); });
    componentDestroyed_.Raise(c);
}

void Engine::RunDestroyCallbacks(GameObject& object) {
    // Children first.
    std::vector<Handle<GameObject>> children;
    for (auto& child : object.children_) children.emplace_back(*child);
    for (const auto& h : children) {
        if (GameObject* child = h.Get()) RunDestroyCallbacks(*child);
    }
    object.activeInHierarchy_ = false;
    std::vector<Handle<Component>> components;
    for (auto& c : object.components_) {
        if (!c->IsTransform()) components.emplace_back(*c);
    }
    // All components are disabled before the first OnDestroy, so no OnDestroy runs while a sibling
    // from this list is still waiting for its OnDisable.
    for (const auto& h : components) {
        if (Component* c = h.Get(); c && c->live_) MakeDead(*c);
    }
    for (const auto& h : components) {
        if (Component* c = h.Get()) {
            if (c->awoken_) Guarded([&] { c->OnDestroy(); });
            componentDestroyed_.Raise(*c);
        }
    }
}

void Engine::FreeObject(GameObject& object) {
    // Done while the object still owns its children, because Unregister walks them.
    Unregister(object);
    std::unique_ptr<GameObject> owned;
    if (object.parent_) {
        auto& siblings = object.parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (object.scene_) {
        owned = object.scene_->Take(object);
    }
    // `owned` frees the object, its children and components here.
}

void Engine::FlushDestroys() {
    // Destroy callbacks may destroy more; those are handled in the same pass.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // A copy, because callbacks may append to the vector and move its storage.
        const PendingDestroy p = pendingDestroys_[i];
        if (GameObject* o = p.object.Get()) {
            RunDestroyCallbacks(*o);
            FreeObject(*o);
        } else if (Component* c = p.component.Get()) {
            RunDestroyCallbacks(*c);
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
        }
    }
    pendingDestroys_.clear();
    // Compacts when holes pass 64 and also make up more than half: 65 holes in 100 slots qualify
    // (130 > 100), 65 in 200 do not.
    if (objectHoles_ > 64 && objectHoles_ * 2 > objects_.size()) {
        size_t out = 0;
        for (GameObject* o : objects_) {
            if (!o) continue;
            o->listIndex_ = out;
            objects_[out++] = o;
        }
        objects_.resize(out);
        objectHoles_ = 0;
    }
}

void Engine::UnloadNow(Scene& scene) {
    std::vector<Handle<GameObject>> roots;
    for (auto& r : scene.roots_) roots.emplace_back(*r);
    for (const auto& h : roots) {
        if (GameObject* r = h.Get()) {
            RequestDestroy(*r);
        }
    }
    // This flushes the entire queue, so requests made earlier for objects of other scenes are
    // carried out now as well.
    FlushDestroys();
    if (&scene == keptScene_) return;  // kept objects go, the kept scene stays
    scene.loaded_ = false;
    if (creationScene_ == &scene) creationScene_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Holding the scene here keeps it alive until the function returns, after the last use of its
    // address.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == &scene) {
        // The first ordinary scene left takes over. With none left the pointer stays null, and
        // ActiveScene makes a new scene when asked.
        activeScene_ = nullptr;
        for (auto& s : scenes_) {
            if (s.get() != keptScene_) {
                activeScene_ = s.get();
                break;
            }
        }
    }
}

// ---- delayed work and application callbacks --------------------------------------------------

void Engine::RunDelayed() {
    const double now = time_.GameTime();
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].due <= now) {
            if (GameObject* o = delayedDestroys_[i].object.Get()) RequestDestroy(*o);
            // The index stays put after an erase, since the next entry has moved into this place.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    std::vector<DelayedCall> due;
    for (size_t i = 0; i < delayedCalls_.size();) {
        // Calls whose owner is gone are taken out early too, and dropped below without running.
        if (delayedCalls_[i].due <= now || !delayedCalls_[i].owner) {
            due.push_back(std::move(delayedCalls_[i]));
            delayedCalls_.erase(delayedCalls_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Run from a separate list, so an action may schedule new calls. They run in list order, not
    // by due time: at 5 s, an entry due at 4.9 runs before a later entry due at 4.2.
    for (auto& d : due) {
        if (d.owner) Guarded(d.action);
    }
}

template <typename F>
void Engine::ForEachLive(F&& f) {
    // Objects created by a callback are appended to objects_ and so are visited in the same pass
    // if active.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i];
        if (!o || !o->activeInHierarchy_) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            if (c.live_) Guarded([&] { f(c); });
        }
    }
}

void Engine::SendFocus(bool hasFocus) {
    ForEachLive([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void Engine::SendPause(bool paused) {
    ForEachLive([&](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::SendQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

// ---- the frame -------------------------------------------------------------------------------

void Engine::Step(double realDeltaSeconds) {
    // 1. time
    const int fixedSteps = time_.Advance(realDeltaSeconds);
    // 2. fixed steps
    for (int i = 0; i < fixedSteps; ++i) {
        // Repeated per fixed step, so a component made in one step has started before the next
        // step's FixedUpdate. When Advance returns 0, none of this runs.
        scheduler_.RunStartPass();
        scheduler_.Run(ComponentScheduler::kFixedUpdate);
        RunPhase(FramePhase::FixedTick);
        RunPhase(FramePhase::Physics);
    }
    // 3. input
    RunPhase(FramePhase::Input);
    // 4. start pass
    scheduler_.RunStartPass();
    // 5. updates
    scheduler_.Run(ComponentScheduler::kUpdate);
    RunPhase(FramePhase::Tick);
    RunPhase(FramePhase::Navigation);
    // 6. delayed calls and routines
    RunDelayed();
    RunPhase(FramePhase::Routines);
    // 7, 8. tweens, animators and particles
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    // 9. late updates
    scheduler_.Run(ComponentScheduler::kLateUpdate);
    RunPhase(FramePhase::LateTick);
    // 10, 11. layout, end of frame
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::EndOfFrame);
    // 12. deferred destroys, main-thread work, scene activations
    FlushDestroys();
    // Runs after the flush, so queued work finds this frame's destroyed objects already gone.
    // Destroys requested from here on wait for the next flush.
    mainThread_.Drain();
    Console::DeliverQueued();
    RunPhase(FramePhase::MainThread);
    RunPhase(FramePhase::SceneActivation);
}

}  // namespace engine
