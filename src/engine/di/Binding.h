#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"

namespace engine {

class Resolver;

// In a constructor's dependency list, a dependency that may be unbound: it is passed as T*, null
// when no context up the chain binds T.
template <typename T>
struct Optional {};

namespace detail {

template <typename T>
constexpr bool kIsLifecycleInterface =
    std::is_same_v<T, IInitializable> || std::is_same_v<T, ITickable> || std::is_same_v<T, IFixedTickable> ||
    std::is_same_v<T, ILateTickable> || std::is_same_v<T, IDisposable>;

// The lifecycle callbacks of a bound type, on an instance held as void*.
struct LifecycleCalls {
    void (*initialize)(void*) = nullptr;
    void (*tick)(void*) = nullptr;
    void (*fixedTick)(void*) = nullptr;
    void (*lateTick)(void*) = nullptr;
    void (*dispose)(void*) = nullptr;

    bool Any() const { return initialize || tick || fixedTick || lateTick || dispose; }
};

// Calls go through the interface, so an override the class keeps private still works.
template <typename T>
LifecycleCalls LifecycleCallsOf() {
    LifecycleCalls c;
    if constexpr (std::is_convertible_v<T*, IInitializable*>) {
        c.initialize = [](void* p) { static_cast<IInitializable&>(*static_cast<T*>(p)).Initialize(); };
    }
    if constexpr (std::is_convertible_v<T*, ITickable*>) {
        c.tick = [](void* p) { static_cast<ITickable&>(*static_cast<T*>(p)).Tick(); };
    }
    if constexpr (std::is_convertible_v<T*, IFixedTickable*>) {
        c.fixedTick = [](void* p) { static_cast<IFixedTickable&>(*static_cast<T*>(p)).FixedTick(); };
    }
    if constexpr (std::is_convertible_v<T*, ILateTickable*>) {
        c.lateTick = [](void* p) { static_cast<ILateTickable&>(*static_cast<T*>(p)).LateTick(); };
    }
    if constexpr (std::is_convertible_v<T*, IDisposable*>) {
        c.dispose = [](void* p) { static_cast<IDisposable&>(*static_cast<T*>(p)).Dispose(); };
    }
    return c;
}

// Turns the instance, held as its bound class, into one of the types it is bound under.
using Caster = void* (*)(void*);

template <typename From, typename To>
void* CastTo(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}

struct View {
    uint32_t typeId;
    Caster cast;
};

// One single-instance binding of a context.
struct Binding {
    uint32_t typeId = 0;      // the bound class
    std::vector<View> views;  // the types it answers to, the class first
    std::function<std::shared_ptr<void>(const Resolver&)> factory;
    std::function<void(void*)> onCreated;
    LifecycleCalls calls;

    void* object = nullptr;       // the instance, as the bound class
    std::shared_ptr<void> owner;  // empty for an instance the context does not own
    Handle<Object> engineObject;  // set when the instance is an engine object: it may be destroyed
    bool watched = false;
    bool nonLazy = false;
    bool creating = false;
    bool announced = false;  // the on-created callback has run

    // The instance if it exists and, for an engine object, is still alive.
    void* Live() const {
        if (watched && !engineObject.Alive())
            return nullptr;
        return object;
    }
    bool Eager() const { return nonLazy || calls.Any() || (object && onCreated && !announced); }
};

// How one entry of a constructor's dependency list is fetched.
template <typename T>
struct Dependency {
    using Type = T&;
    static T& Get(const Resolver& r);
};

template <typename T>
struct Dependency<Optional<T>> {
    using Type = T*;
    static T* Get(const Resolver& r);
};

}  // namespace detail
}  // namespace engine
