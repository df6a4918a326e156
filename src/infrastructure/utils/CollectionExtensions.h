#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/data/Dictionary.h"

namespace game {

// Small generic operations on dictionaries and lists.
class CollectionExtensions {
public:
    // The key's value, or the value type's default when the key is absent.
    template <typename K, typename V>
    static V TryGet(const engine::Dictionary<K, V>& dictionary, const K& key) {
        const V* found = dictionary.Find(key);
        return found ? *found : V{};
    }

    template <typename K, typename V>
    static void AddOrReplace(engine::Dictionary<K, V>& dictionary, const K& key, V value) {
        dictionary.InsertOrAssign(key, std::move(value));
    }

    // Appends the item unless the list already holds an equal one.
    template <typename T>
    static void TryAdd(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }

    // A uniformly drawn item. An empty list gives the default with an error line.
    template <typename T>
    static T GetRandomItem(const std::vector<T>& list, engine::IRandom& random) {
        if (list.empty()) {
            engine::Console::LogError("GetRandomItem: the list is empty");
            return T{};
        }
        return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace game
