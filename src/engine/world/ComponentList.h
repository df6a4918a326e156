#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The components a facility works on, in the order they joined. Removal leaves a hole that the
// next pass outside an iteration closes, so callbacks may add and remove freely while it runs.
template <typename T>
class ComponentList {
public:
    void Add(T& c) { items_.emplace_back(c); }
    void Remove(const T& c) {
        for (auto& h : items_) {
            if (h.Id() == c.Id()) {
                h = Handle<T>();
                ++holes_;
                break;
            }
        }
        Compact();
    }
    bool Contains(const T& c) const {
        for (const auto& h : items_) {
            if (h.Id() == c.Id())
                return true;
        }
        return false;
    }

    // Calls f for each live member, those added meanwhile included.
    template <typename F>
    void ForEach(F&& f) {
        ++depth_;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (T* t = items_[i].Get())
                f(*t);
        }
        --depth_;
        Compact();
    }

    size_t Size() const { return items_.size() - holes_; }

private:
    void Compact() {
        if (depth_ > 0 || holes_ == 0)
            return;
        std::erase_if(items_, [](const Handle<T>& h) { return h.Id() == ObjectId{}; });
        holes_ = 0;
    }

    std::vector<Handle<T>> items_;
    size_t holes_ = 0;
    int depth_ = 0;
};

}  // namespace engine
