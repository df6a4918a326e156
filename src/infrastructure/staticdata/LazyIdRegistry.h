#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Dictionary.h"
#include "engine/data/Enum.h"

namespace engine {
class ResourceStore;
}

namespace game {

// A process-wide table from an id to something in the resource store, filled from its record the
// first time it is read. The store outlives every reader, so entries point into it.
template <class Id, class Value>
class LazyIdRegistry {
public:
    using Loader = void (*)(engine::ResourceStore&, LazyIdRegistry&);

    LazyIdRegistry(std::string_view owner, Loader load) : owner_(owner), load_(load) {}

    // Forgets what was loaded; the next read loads from this store (none: every read gives none).
    void SetSource(engine::ResourceStore* resources) {
        resources_ = resources;
        loaded_ = false;
        entries_.Clear();
    }

    const Value* Get(Id id) {
        if (!loaded_) {
            loaded_ = true;
            if (resources_)
                load_(*resources_, *this);
        }
        const Value* const* found = entries_.Find(id);
        return found ? *found : nullptr;
    }

    // Keeps the first entry of an id; a second one is logged and dropped.
    void Add(Id id, const Value* value, std::string_view what) {
        if (entries_.Contains(id)) {
            engine::Console::LogError(fmt::format("{}: the {} id {} is listed twice; the first is kept",
                                                  owner_, what, engine::EnumToString(id)));
            return;
        }
        if (value)
            entries_.TryAdd(id, value);
    }

    bool Contains(Id id) const { return entries_.Contains(id); }

private:
    std::string_view owner_;
    Loader load_;
    engine::ResourceStore* resources_ = nullptr;
    bool loaded_ = false;
    engine::Dictionary<Id, const Value*> entries_;
};

}  // namespace game
