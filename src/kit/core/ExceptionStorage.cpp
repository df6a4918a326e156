/*
 * Splits the stored entries by log type in a single pass that moves each one out of entries_.
 */
#include "kit/core/ExceptionStorage.h"

namespace kit {

std::vector<ExceptionStorageEntry> ExceptionStorage::Take(engine::LogType type) {
    std::vector<ExceptionStorageEntry> taken;
    std::vector<ExceptionStorageEntry> kept;
    for (ExceptionStorageEntry& e : entries_)
        (e.Type == type ? taken : kept).push_back(std::move(e));
    // Needed even when nothing matched, as every element was moved from.
    entries_ = std::move(kept);
    return taken;
}

}  // namespace kit
