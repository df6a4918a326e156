#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/TaskScope.h"
#include "engine/core/Object.h"
#include "engine/di/Binding.h"
#include "engine/di/ContainerError.h"
#include "engine/di/Installer.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/TypeId.h"

namespace engine {

class Component;
class Container;
class Context;
class GameObject;
template <typename T>
class BindingBuilder;

// What factories and inject hooks see of a context: resolution only, during that call. Something
// that instantiates later keeps Resolve<Context>() instead.
class Resolver {
public:
    explicit Resolver(Context& context) : context_(&context) {}

    // A missing binding is logged and thrown as a ContainerError naming the type and the context.
    template <typename T>
    T& Resolve() const;
    // Null when no context up the chain binds T.
    template <typename T>
    T* TryResolve() const;

    Context& GetContext() const { return *context_; }

private:
    Context* context_;
};

// A set of single-instance bindings: the app's, or one loaded scene's. Resolution looks here, then
// up the parents. Resolving Context gives the context itself. Main thread only.
//
// What a context resolves lives until the context ends; scene code ends a scene's context after
// the scene's objects are gone, so its components may keep what they were injected with.
class Context {
public:
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    const std::string& Name() const { return name_; }
    Context* Parent() const { return parent_; }
    Container& GetContainer() const { return *container_; }
    bool Started() const { return started_; }
    // Disposal has begun: no more ticks.
    bool Ending() const { return ending_; }
    // Tasks started by the context's services (at start, in ticks, in dispose) and by what it
    // instantiates belong here; they are abandoned when the context ends, so none outlives its scene.
    const TaskScope& Tasks() const { return tasks_; }
    // While suspended its services take no ticks (a scene that is being replaced).
    void SetTicksSuspended(bool suspended) { ticksSuspended_ = suspended; }
    bool TicksSuspended() const { return ticksSuspended_; }

    // Bindings, before Start. Bind<T>() binds T alone; As<I...>() adds interfaces. Without a source,
    // T is made with its default constructor when first needed.
    template <typename T>
    BindingBuilder<T> Bind();
    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

    // The bound types in binding order, and those that take one kind of callback in the order they
    // are called. For tests and tools.
    enum class Callback { Initialize, Tick, FixedTick, LateTick, Dispose };
    std::vector<uint32_t> BoundTypes() const;
    std::vector<uint32_t> CallbackOrder(Callback callback) const;

    // Creates the eager bindings (non-lazy ones and those with lifecycle callbacks) in binding order,
    // then runs the initialise callbacks in binding order. Ticks begin with the next frame phase.
    // A creation or initialise that fails is logged and the others go on.
    void Start();

    template <typename T>
    T& Resolve() {
        if (T* t = Find<T>())
            return *t;
        FailMissing(TypeId<std::remove_cv_t<T>>());
    }
    template <typename T>
    T* TryResolve() {
        return Find<T>();
    }

    // Calls the inject hook of every component of the tree, inactive children included.
    void Inject(GameObject& root);
    void Inject(Component& component);

    // Creates an inactive object under the parent (a root of the active scene when null), lets the
    // builder fill its tree, injects every component, then activates it: awake and enable run during
    // the call when the parent is active. With activate = false the tree stays inactive. A builder
    // that throws leaves its partial tree destroyed (at the end of the frame) and the error to the caller.
    GameObject& Instantiate(std::string name, const std::function<void(GameObject&)>& build,
                            GameObject* parent = nullptr, bool activate = true);

private:
    friend class Container;
    template <typename T>
    friend class BindingBuilder;

    struct Slot {
        void* instance = nullptr;  // cached once created, as the slot's type
        int32_t binding = -1;
    };

    Context(Container& container, std::string name, Context* parent);

    template <typename T>
    T* Find() {
        const uint32_t id = TypeId<std::remove_cv_t<T>>();
        if (ended_) [[unlikely]] {
            return nullptr;
        }
        for (Context* c = this; c; c = c->parent_) {
            if (id < c->slots_.size()) {
                const Slot& s = c->slots_[id];
                if (s.instance)
                    return static_cast<T*>(s.instance);
                if (s.binding >= 0)
                    return static_cast<T*>(c->Produce(id));
            }
        }
        return nullptr;
    }

    uint32_t AddBinding(uint32_t typeId);
    void AddView(uint32_t binding, detail::View view);
    detail::Binding& Edit(uint32_t binding);
    void Adopt(uint32_t binding, std::shared_ptr<void> owner, void* object);
    void Refresh(const detail::Binding& b);
    void* Produce(uint32_t typeId);
    void* Instance(uint32_t binding);
    [[noreturn]] void FailMissing(uint32_t typeId) const;
    [[noreturn]] void Fail(const std::string& message) const;

    enum class Phase { Tick, FixedTick, LateTick };
    void RunTicks(Phase phase);
    void End();
    void Release();

    Container* container_;
    std::string name_;
    Context* parent_;
    bool started_ = false;
    bool ending_ = false;
    bool ended_ = false;
    bool ticksSuspended_ = false;
    std::vector<Slot> slots_;  // by type id
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::vector<uint32_t> created_;  // bindings in creation order
    std::vector<uint32_t> initializables_, tickables_, fixedTickables_, lateTickables_, disposables_;
    TaskScope tasks_;
};

// Configures one binding; the binding itself exists from the Bind call, so binding order is call order.
template <typename T>
class BindingBuilder {
public:
    // Also answers to these interfaces, with the same instance. The lifecycle interfaces are found
    // on their own and must not be listed.
    template <typename... Interfaces>
    BindingBuilder& As() {
        (AddInterface<Interfaces>(), ...);
        return *this;
    }

    // Made with T(resolved Deps..., extra...): each Dep is resolved from this context (Optional<D>
    // passes D*, null when unbound), the extra arguments are copied into the binding.
    template <typename... Deps, typename... Extra>
    BindingBuilder& Construct(Extra&&... extra) {
        static_assert(!std::is_base_of_v<Object, T>,
                      "engine objects belong to their game object: bind the instance");
        Binding().factory = [extras = std::make_tuple(std::forward<Extra>(extra)...)](
                                const Resolver& r) mutable -> std::shared_ptr<void> {
            // A braced list resolves left to right, so creation order follows the list.
            std::tuple<typename detail::Dependency<Deps>::Type...> deps{detail::Dependency<Deps>::Get(r)...};
            return std::apply(
                [&](auto&... e) {
                    return std::apply([&](auto&&... d) { return std::make_shared<T>(d..., e...); }, deps);
                },
                extras);
        };
        return *this;
    }

    // Made by the factory, which resolves what it needs.
    BindingBuilder& FromFactory(std::function<std::unique_ptr<T>(const Resolver&)> factory) {
        static_assert(!std::is_base_of_v<Object, T>,
                      "engine objects belong to their game object: bind the instance");
        Binding().factory = [f = std::move(factory)](const Resolver& r) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(f(r));
        };
        return *this;
    }

    // An instance the context does not own; it must outlive the context. An engine object (a
    // component) is checked on every use and reads as unbound once destroyed.
    BindingBuilder& FromInstance(T& instance) {
        detail::Binding& b = Binding();
        b.factory = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            b.engineObject = Handle<Object>(static_cast<Object*>(&instance));
            b.watched = true;
        }
        context_->Adopt(index_, nullptr, &instance);
        return *this;
    }

    // An instance the context owns and destroys when it ends.
    BindingBuilder& FromInstance(std::unique_ptr<T> instance) {
        static_assert(!std::is_base_of_v<Object, T>,
                      "engine objects belong to their game object: bind the instance");
        Binding().factory = nullptr;
        void* object = instance.get();
        context_->Adopt(index_, std::shared_ptr<T>(std::move(instance)), object);
        return *this;
    }

    // Created when the context starts instead of when first resolved.
    BindingBuilder& NonLazy() {
        Binding().nonLazy = true;
        return *this;
    }

    // Runs once the instance exists: right after the container creates it, or at context start for
    // an instance binding.
    BindingBuilder& OnCreated(std::function<void(T&)> callback) {
        Binding().onCreated = [cb = std::move(callback)](void* p) { cb(*static_cast<T*>(p)); };
        return *this;
    }

private:
    friend class Context;
    BindingBuilder(Context& context, uint32_t index) : context_(&context), index_(index) {}

    detail::Binding& Binding() { return context_->Edit(index_); }

    template <typename I>
    void AddInterface() {
        static_assert(!detail::kIsLifecycleInterface<I>,
                      "lifecycle interfaces are detected, do not list them");
        static_assert(std::is_convertible_v<T*, I*>, "the bound class does not implement this interface");
        context_->AddView(index_, detail::View{TypeId<I>(), &detail::CastTo<T, I>});
    }

    Context* context_;
    uint32_t index_;
};

// ---- templates -------------------------------------------------------------------------------

template <typename T>
T& Resolver::Resolve() const {
    return context_->Resolve<T>();
}

template <typename T>
T* Resolver::TryResolve() const {
    return context_->TryResolve<T>();
}

template <typename T>
T& detail::Dependency<T>::Get(const Resolver& r) {
    return r.Resolve<T>();
}

template <typename T>
T* detail::Dependency<Optional<T>>::Get(const Resolver& r) {
    return r.TryResolve<T>();
}

template <typename T>
BindingBuilder<T> Context::Bind() {
    static_assert(std::is_class_v<T>, "bind a class type");
    const uint32_t index = AddBinding(TypeId<T>());
    detail::Binding& b = *bindings_[index];
    if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Object, T>) {
        b.factory = [](const Resolver&) -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    b.calls = detail::LifecycleCallsOf<T>();
    if (b.calls.initialize)
        initializables_.push_back(index);
    if (b.calls.tick)
        tickables_.push_back(index);
    if (b.calls.fixedTick)
        fixedTickables_.push_back(index);
    if (b.calls.lateTick)
        lateTickables_.push_back(index);
    if (b.calls.dispose)
        disposables_.push_back(index);
    return BindingBuilder<T>(*this, index);
}

}  // namespace engine
