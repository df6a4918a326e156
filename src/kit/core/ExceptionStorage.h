#pragma once

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/WallClock.h"

namespace kit {

struct ExceptionStorageEntry {
    std::string Condition;
    std::string Stacktrace;
    engine::LogType Type;
    engine::WallTime Time;
};

// Messages kept until they may be reported, in capture order.
class ExceptionStorage {
public:
    void Add(ExceptionStorageEntry entry) { entries_.push_back(std::move(entry)); }
    // Takes out the entries of the type, in capture order; the rest keep their order.
    std::vector<ExceptionStorageEntry> Take(engine::LogType type);
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<ExceptionStorageEntry>& Entries() const { return entries_; }

private:
    std::vector<ExceptionStorageEntry> entries_;
};

}  // namespace kit
