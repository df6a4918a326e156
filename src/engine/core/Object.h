#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// Identity of an engine object: a slot and the generation of its occupant.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

// Resolves ids to live objects. Main thread only.
class ObjectDb {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) {
        auto& slots = Slots();
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    static std::vector<Slot>& Slots();
};

// Base of game objects and components: everything a checked handle can point at.
class Object {
public:
    Object() : id_(ObjectDb::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectDb::Unregister(id_); }

    ObjectId Id() const { return id_; }

private:
    ObjectId id_;
};

// A checked reference to an object someone else owns. It reads as empty once the object is freed
// (a destroyed object is freed at the end of its frame).
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Through Object, so a derived class may have an Id() of its own.
    Handle(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Handle(T& object) : id_(static_cast<const Object&>(object).Id()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(ObjectDb::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.Alive(); }

private:
    ObjectId id_;
};

// A handle to the same object seen as another type; empty when the object is not one.
template <typename To, typename From>
Handle<To> HandleCast(const Handle<From>& h) {
    return Handle<To>(dynamic_cast<To*>(h.Get()));
}

}  // namespace engine
