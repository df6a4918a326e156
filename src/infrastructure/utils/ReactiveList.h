#pragma once

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/core/Event.h"

namespace game {

// A list that raises Changed with the item after each add, insert and remove. The handler cannot
// tell which it was; it looks at the list again.
template <typename T>
class ReactiveList {
public:
    engine::Event<const T&>& Changed() { return changed_; }

    int Count() const { return static_cast<int>(_list.size()); }

    void Add(T item) {
        _list.push_back(std::move(item));
        changed_.Raise(_list.back());
    }

    // An index outside 0 ... Count is refused with an error line.
    void AddIndex(int index, T item) {
        if (index < 0 || index > Count()) {
            engine::Console::LogError(
                fmt::format("ReactiveList.AddIndex: index {} is outside 0 ... {}", index, Count()));
            return;
        }
        const auto at = _list.insert(_list.begin() + index, std::move(item));
        changed_.Raise(*at);
    }

    // The first occurrence; Changed is raised also when the item was not in the list.
    void Remove(const T& item) {
        const T removed = item;
        if (auto it = std::find(_list.begin(), _list.end(), item); it != _list.end())
            _list.erase(it);
        changed_.Raise(removed);
    }

    // Raises nothing.
    void Clear() { _list.clear(); }

    std::vector<T>& Get() { return _list; }
    const std::vector<T>& Get() const { return _list; }

    auto begin() { return _list.begin(); }
    auto end() { return _list.end(); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<T> _list;
    engine::Event<const T&> changed_;
};

}  // namespace game
