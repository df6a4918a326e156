/*
 * Holds the bindings of one context, creates their instances on demand and runs their lifecycle
 * callbacks. slots_ is indexed by type id and leads to a binding, a cached instance or both;
 * created_ records the order in which owned instances appeared, so Release can free them
 * backwards. Bindings can change only until Start, which creates the eager instances and then
 * initializes them. End runs the dispose callbacks, and Release frees the instances later, once
 * the container is no longer inside a callback.
 */
#include "engine/di/Context.h"

#include "engine/core/Console.h"
#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Context::Context(Container& container, std::string name, Context* parent)
    : container_(&container), name_(std::move(name)), parent_(parent) {
    // The context answers to its own type, so a service can ask for the Context it lives in. The
    // filled slot also makes binding that type again fail as a duplicate.
    const uint32_t self = TypeId<Context>();
    slots_.resize(self + 1);
    slots_[self].instance = this;
}

Context::~Context() {
    Release();
}

// ---- bindings --------------------------------------------------------------------------------

uint32_t Context::AddBinding(uint32_t typeId) {
    if (started_ || ending_) {
        Fail("Cannot bind '" + TypeNameOf(typeId) + "' in context '" + name_ +
             "': the context has already started");
    }
    if (typeId < slots_.size() && (slots_[typeId].binding >= 0 || slots_[typeId].instance)) {
        Fail("'" + TypeNameOf(typeId) + "' is bound twice in context '" + name_ + "'");
    }
    // The binding has its own heap allocation, so a reference to it stays valid when bindings_
    // grows.
    auto b = std::make_unique<detail::Binding>();
    b->typeId = typeId;
    b->views.push_back({typeId, [](void* p) { return p; }});
    const auto index = static_cast<uint32_t>(bindings_.size());
    bindings_.push_back(std::move(b));
    if (typeId >= slots_.size())
        slots_.resize(typeId + 1);
    slots_[typeId].binding = static_cast<int32_t>(index);
    return index;
}

void Context::AddView(uint32_t binding, detail::View view) {
    detail::Binding& b = Edit(binding);
    if (view.typeId >= slots_.size())
        slots_.resize(view.typeId + 1);
    Slot& s = slots_[view.typeId];
    // Naming the same type twice on one binding is harmless; only a clash with another binding or
    // with the context's own slot fails.
    if (s.binding == static_cast<int32_t>(binding))
        return;
    if (s.binding >= 0 || s.instance) {
        Fail("'" + TypeNameOf(view.typeId) + "' is bound twice in context '" + name_ +
             "' (the second time by '" + TypeNameOf(b.typeId) + "')");
    }
    s.binding = static_cast<int32_t>(binding);
    b.views.push_back(view);
    // The instance may have been adopted before this view was added; refreshing caches it under
    // the new type too.
    Refresh(b);
}

detail::Binding& Context::Edit(uint32_t binding) {
    detail::Binding& b = *bindings_[binding];
    if (started_ || ending_) {
        Fail("Cannot change the binding of '" + TypeNameOf(b.typeId) + "' in context '" + name_ +
             "': the context has already started");
    }
    return b;
}

void Context::Adopt(uint32_t binding, std::shared_ptr<void> owner, void* object) {
    detail::Binding& b = *bindings_[binding];
    if (b.object)
        Fail("'" + TypeNameOf(b.typeId) + "' in context '" + name_ + "' already has an instance");
    b.owner = std::move(owner);
    b.object = object;
    // Only owned instances are listed for freeing. One given without an owner is merely forgotten
    // by Release, and its lifetime stays with whoever made it.
    if (b.owner)
        created_.push_back(binding);
    Refresh(b);
}

// Caches the instance in every slot it answers to. An engine object is not cached: it is checked
// on each resolve instead.
void Context::Refresh(const detail::Binding& b) {
    if (!b.object || b.watched)
        return;
    for (const detail::View& v : b.views)
        slots_[v.typeId].instance = v.cast(b.object);
}

// ---- resolution ------------------------------------------------------------------------------

void* Context::Produce(uint32_t typeId) {
    const auto index = static_cast<uint32_t>(slots_[typeId].binding);
    void* object = Instance(index);
    if (!object)
        return nullptr;
    for (const detail::View& v : bindings_[index]->views) {
        if (v.typeId == typeId)
            return v.cast(object);
    }
    return nullptr;
}

void* Context::Instance(uint32_t index) {
    detail::Binding& b = *bindings_[index];
    // An instance is made once. When an engine object has died, Live gives null and the factory is
    // not run again.
    if (b.object)
        return b.Live();

    auto& stack = container_->creating_;
    // Meeting a binding that is still being created means a cycle. The chain starts at the first
    // step that matches it: with X, A and B under way and A asked for again, the message reads A
    // -> B -> A and leaves out X, which is not part of the cycle.
    if (b.creating) {
        std::string chain;
        bool inCycle = false;
        for (const Container::Creation& step : stack) {
            inCycle = inCycle || (step.context == this && step.typeId == b.typeId);
            if (inCycle)
                chain += TypeNameOf(step.typeId) + " -> ";
        }
        Fail("Circular dependency in context '" + name_ + "': " + chain + TypeNameOf(b.typeId));
    }
    if (!b.factory) {
        Fail("'" + TypeNameOf(b.typeId) + "' in context '" + name_ +
             "' has no way to be made: give its binding a constructor, a factory or an instance");
    }

    Container::BusyScope busy(*container_);
    struct Step {
        detail::Binding& b;
        std::vector<Container::Creation>& stack;
        // Runs when the factory throws as well; otherwise the flag would stay set and the next
        // attempt would be reported as a circular dependency.
        ~Step() {
            b.creating = false;
            stack.pop_back();
        }
    };
    std::shared_ptr<void> owner;
    {
        b.creating = true;
        stack.push_back({this, b.typeId});
        Step step{b, stack};
        owner = b.factory(Resolver(*this));
    }
    if (!owner)
        Fail("The factory of '" + TypeNameOf(b.typeId) + "' in context '" + name_ + "' returned nothing");
    // The pointer must address the bound class itself, since the view casts start from that type.
    b.object = owner.get();
    b.owner = std::move(owner);
    // Added only after the factory has returned, so dependencies created inside it are already in
    // the list.
    created_.push_back(index);
    Refresh(b);
    if (b.onCreated) {
        // The instance is recorded and marked as announced before the callback, so a callback that
        // resolves the same type gets this instance, and Start does not announce it again.
        b.announced = true;
        Guarded([&] { b.onCreated(b.object); });
    }
    return b.object;
}

// Called once a resolve has failed. A binding found up the chain means that its instance has died,
// which is reported differently from a missing one. Otherwise the message names the places
// searched, for example: No binding of 'T' in context 'Level' or its parents 'Area', 'Project'
// (while creating 'A' -> 'B').
void Context::FailMissing(uint32_t typeId) const {
    const std::string type = TypeNameOf(typeId);
    if (ended_)
        Fail("Cannot resolve '" + type + "': context '" + name_ + "' has ended");
    for (const Context* c = this; c; c = c->parent_) {
        if (typeId < c->slots_.size() && c->slots_[typeId].binding >= 0) {
            Fail("The instance bound as '" + type + "' in context '" + c->name_ + "' was destroyed");
        }
    }
    std::string message = "No binding of '" + type + "' in context '" + name_ + "'";
    if (parent_) {
        message += " or its parents";
        for (const Context* p = parent_; p; p = p->parent_)
            message += (p == parent_ ? " '" : ", '") + p->name_ + "'";
    }
    const auto& stack = container_->creating_;
    for (size_t i = 0; i < stack.size(); ++i) {
        message += (i == 0 ? " (while creating '" : " -> '") + TypeNameOf(stack[i].typeId) + "'";
        if (i + 1 == stack.size())
            message += ")";
    }
    Fail(message);
}

// Always leaves by throwing, so the checks that call it need no return after it.
void Context::Fail(const std::string& message) const {
    Console::LogError(message);
    throw ContainerError(message);
}

// ---- lifecycle -------------------------------------------------------------------------------

std::vector<uint32_t> Context::BoundTypes() const {
    std::vector<uint32_t> types;
    types.reserve(bindings_.size());
    for (const auto& b : bindings_)
        types.push_back(b->typeId);
    return types;
}

std::vector<uint32_t> Context::CallbackOrder(Callback callback) const {
    const std::vector<uint32_t>& list = callback == Callback::Initialize  ? initializables_
                                        : callback == Callback::Tick      ? tickables_
                                        : callback == Callback::FixedTick ? fixedTickables_
                                        : callback == Callback::LateTick  ? lateTickables_
                                                                          : disposables_;
    std::vector<uint32_t> types;
    types.reserve(list.size());
    for (uint32_t index : list)
        types.push_back(bindings_[index]->typeId);
    // Disposal runs backwards.
    if (callback == Callback::Dispose)
        std::reverse(types.begin(), types.end());
    return types;
}

void Context::Start() {
    if (ending_)
        Fail("Context '" + name_ + "' has ended and cannot start again");
    if (started_) {
        Console::LogWarning("Context '" + name_ + "' has already started");
        return;
    }
    // Set before any callback runs, so a factory or callback that tries to add or edit a binding
    // here is refused.
    started_ = true;
    container_->OnStarted(*this);
    Container::BusyScope busy(*container_);
    const auto scope = tasks_.Enter();
    for (uint32_t i = 0; i < bindings_.size() && !ending_; ++i) {
        detail::Binding& b = *bindings_[i];
        if (!b.Eager())
            continue;
        // An instance supplied up front needs no creation, only its on-created callback if that
        // has not run yet.
        if (b.object) {
            void* o = b.Live();
            if (o && b.onCreated && !b.announced) {
                b.announced = true;
                Guarded([&] { b.onCreated(o); });
            }
            continue;
        }
        Guarded([&] { Instance(i); });
    }
    // A separate pass, so Initialize is first called after all eager bindings have had their turn
    // at creation. Live skips an instance that could not be made or has been destroyed since.
    for (size_t k = 0; k < initializables_.size() && !ending_; ++k) {
        const detail::Binding& b = *bindings_[initializables_[k]];
        if (void* o = b.Live())
            Guarded([&] { b.calls.initialize(o); });
    }
}

void Context::RunTicks(Phase phase) {
    // Read once per phase: if a tickable sets it, the rest of this pass still runs.
    if (ticksSuspended_)
        return;
    const std::vector<uint32_t>& list = phase == Phase::Tick        ? tickables_
                                        : phase == Phase::FixedTick ? fixedTickables_
                                                                    : lateTickables_;
    void (*detail::LifecycleCalls::*call)(void*) = phase == Phase::Tick ? &detail::LifecycleCalls::tick
                                                   : phase == Phase::FixedTick
                                                       ? &detail::LifecycleCalls::fixedTick
                                                       : &detail::LifecycleCalls::lateTick;
    const auto scope = tasks_.Enter();
    // A tickable may end this context; the rest of the list is then skipped.
    for (size_t k = 0; k < list.size() && !ending_; ++k) {
        const detail::Binding& b = *bindings_[list[k]];
        if (void* o = b.Live())
            Guarded([&] { (b.calls.*call)(o); });
    }
}

void Context::End() {
    if (ending_)
        return;
    // Set first, so a dispose callback that ends this context again returns at once, and a Start
    // or RunTicks loop further up the stack stops at its next step.
    ending_ = true;
    Container::BusyScope busy(*container_);
    {
        const auto scope = tasks_.Enter();
        for (size_t k = disposables_.size(); k-- > 0;) {
            const detail::Binding& b = *bindings_[disposables_[k]];
            // A lazy binding that was never resolved has no object, so it is not created just to
            // be disposed.
            if (void* o = b.Live())
                Guarded([&] { b.calls.dispose(o); });
        }
    }
    tasks_.End();
    // Collect frees by this flag, so it is set only after the callbacks and tasks_.End() are done.
    ended_ = true;
}

// Frees the owned instances, the latest created first: a dependency is always created before what
// depends on it, so it is freed after it.
void Context::Release() {
    for (Slot& s : slots_)
        s.instance = nullptr;
    for (size_t k = created_.size(); k-- > 0;) {
        detail::Binding& b = *bindings_[created_[k]];
        // The owner is moved out and the object cleared before the reset, so while the destructor
        // runs the binding no longer hands out the dying instance.
        std::shared_ptr<void> owner = std::move(b.owner);
        b.object = nullptr;
        owner.reset();
    }
    created_.clear();
    for (auto& b : bindings_)
        b->object = nullptr;
}

// ---- injection -------------------------------------------------------------------------------

void Context::Inject(GameObject& root) {
    // Handles are gathered before the first Inject, parents before children. An Inject may destroy
    // other components, whose handles then give null and are skipped; components added meanwhile
    // are not part of this pass.
    std::vector<Handle<Component>> components;
    auto collect = [&](auto& self, GameObject& o) -> void {
        for (const auto& c : o.Components())
            components.emplace_back(*c);
        for (size_t i = 0; i < o.ChildCount(); ++i)
            self(self, o.Child(i));
    };
    collect(collect, root);
    Container::BusyScope busy(*container_);
    const Resolver resolver(*this);
    for (const auto& h : components) {
        if (Component* c = h.Get())
            Guarded([&] { c->Inject(resolver); });
    }
}

void Context::Inject(Component& component) {
    Container::BusyScope busy(*container_);
    Guarded([&] { component.Inject(Resolver(*this)); });
}

GameObject& Context::Instantiate(std::string name, const std::function<void(GameObject&)>& build,
                                 GameObject* parent, bool activate) {
    Container::BusyScope busy(*container_);
    const auto scope = tasks_.Enter();
    GameObject& root = container_->GetEngine().CreateObject(std::move(name), parent, false);
    if (build) {
        try {
            build(root);
        } catch (...) {
            // When build throws, the half-built object is destroyed before the exception goes on
            // to the caller.
            root.Destroy();
            throw;
        }
    }
    // Injection comes before activation, so components have been offered their dependencies by the
    // time the root is switched on. With activate false that last step is left to the caller.
    Inject(root);
    if (activate)
        root.SetActive(true);
    return root;
}

}  // namespace engine
