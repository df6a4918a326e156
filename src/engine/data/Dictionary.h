#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that keeps its entries in insertion order, as saved dictionaries must. Removing an entry
// keeps the order of the others. Small maps are searched in place; larger ones keep a hash index.
template <typename K, typename V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries)
            InsertOrAssign(e.first, e.second);
    }

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    void Reserve(size_t n) { entries_.reserve(n); }

    bool Contains(const K& key) const { return Position(key) != kNone; }

    V* Find(const K& key) {
        const size_t i = Position(key);
        return i == kNone ? nullptr : &entries_[i].second;
    }
    const V* Find(const K& key) const {
        const size_t i = Position(key);
        return i == kNone ? nullptr : &entries_[i].second;
    }

    // The entry of the key, appended with a default value when missing.
    V& operator[](const K& key) {
        const size_t i = Position(key);
        if (i != kNone)
            return entries_[i].second;
        return Append(key, V{});
    }

    // Replaces the value of a present key in its place; appends a new one.
    V& InsertOrAssign(const K& key, V value) {
        const size_t i = Position(key);
        if (i != kNone)
            return entries_[i].second = std::move(value);
        return Append(key, std::move(value));
    }

    // Appends unless the key is present; true when it appended.
    bool TryAdd(const K& key, V value) {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        const size_t i = Position(key);
        if (i == kNone)
            return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        RebuildIndex();
        return true;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal when the same entries come in the same order.
    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a.entries_ == b.entries_; }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kIndexFrom = 16;

    size_t Position(const K& key) const {
        if (!index_.empty()) {
            auto it = index_.find(key);
            return it == index_.end() ? kNone : it->second;
        }
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key)
                return i;
        }
        return kNone;
    }

    V& Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        if (!index_.empty()) {
            index_.emplace(key, entries_.size() - 1);
        } else if (entries_.size() > kIndexFrom) {
            RebuildIndex();
        }
        return entries_.back().second;
    }

    void RebuildIndex() {
        index_.clear();
        if (entries_.size() <= kIndexFrom)
            return;
        for (size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace engine
