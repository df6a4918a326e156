/*
 * Lets components be created and filled by name without the caller knowing their types. Register
 * wraps the typed work in functions over the base class; Add then creates the component, and Read
 * passes it with its fields to the reader stored under the same name.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Maps the type names that templates use to components and their field readers.
class ComponentRegistry {
public:
    template <typename T>
    void Register(std::string name, std::function<void(T&, FieldReader&)> read = {}) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        Entry e;
        e.add = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
        // The cast is unchecked, so Read must get the name under which the component was added.
        if (read) e.read = [r = std::move(read)](Component& c, FieldReader& f) { r(static_cast<T&>(c), f); };
        // Registering a name again replaces the earlier entry.
        entries_[std::move(name)] = std::move(e);
    }

    bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Null for an unknown name.
    Component* Add(GameObject& object, std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second.add(object);
    }
    void Read(Component& component, std::string_view name, FieldReader& reader) const {
        auto it = entries_.find(name);
        // An unknown name or a type without a reader leaves the component as it is.
        if (it != entries_.end() && it->second.read) it->second.read(component, reader);
    }

private:
    struct Entry {
        std::function<Component&(GameObject&)> add;
        std::function<void(Component&, FieldReader&)> read;
    };
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Entry, std::less<>> entries_;
};

// Registers every component the engine itself provides.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
