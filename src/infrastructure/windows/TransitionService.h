#pragma once

#include <cstdint>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "infrastructure/windows/ITransition.h"

namespace game {

// Numbered groups of sliding elements played together, and single elements kept by the value of an
// enumeration. The elements are scene components; the service holds checked handles to them, so
// one that is gone is skipped.
class TransitionService {
public:
    // Creates the group on first use.
    void AddInGroup(int key, ITransition& transition);
    // Nothing for a group that does not exist.
    void RemoveInGroup(int key, ITransition& transition);
    // Every element of the group in the order added, without a callback; nothing for a group that
    // does not exist.
    void TransitionGroup(int key, bool invert, float delay);

    // The first registration of a value wins.
    template <typename E>
    void Add(E value, ITransition& transition) {
        if (engine::Object* owner = OwnerOf(transition))
            _transitions.try_emplace(Key(value), engine::Handle<engine::Object>(owner));
    }
    template <typename E>
    void Remove(E value) {
        _transitions.erase(Key(value));
    }
    template <typename E>
    ITransition* Get(E value) const {
        auto it = _transitions.find(Key(value));
        return it == _transitions.end() ? nullptr : Resolve(it->second);
    }

private:
    using TypedKey = std::pair<std::type_index, int64_t>;

    template <typename E>
    static TypedKey Key(E value) {
        return {std::type_index(typeid(E)), static_cast<int64_t>(value)};
    }
    // Null, with an error line, for a transition that is not a scene object.
    static engine::Object* OwnerOf(ITransition& transition);
    static ITransition* Resolve(const engine::Handle<engine::Object>& owner) {
        return dynamic_cast<ITransition*>(owner.Get());
    }

    std::map<int, std::vector<engine::Handle<engine::Object>>> _transitionGroup;
    std::map<TypedKey, engine::Handle<engine::Object>> _transitions;
};

}  // namespace game
