#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace game {

// The identity of a state class. A state table holds one state per key; the state stored under a
// key may be of a class derived from it.
class StateKey {
public:
    template <typename T>
    static StateKey Of() {
        return StateKey(typeid(T));
    }

    // The class of the object as it is, not as it is seen.
    template <typename T>
    static StateKey OfInstance(const T& object) {
        return StateKey(typeid(object));
    }

    // The class name without its namespace, for log lines.
    std::string Name() const;

    friend bool operator==(const StateKey&, const StateKey&) = default;
    size_t Hash() const { return type_.hash_code(); }

private:
    explicit StateKey(const std::type_info& type) : type_(type) {}

    std::type_index type_;
};

}  // namespace game

template <>
struct std::hash<game::StateKey> {
    size_t operator()(const game::StateKey& key) const noexcept { return key.Hash(); }
};
