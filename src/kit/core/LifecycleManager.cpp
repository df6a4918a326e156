/*
 * Runs the registered callbacks once; the list is emptied first, so one added meanwhile waits for
 * the next Dispose.
 */
#include "kit/core/LifecycleManager.h"

#include "engine/core/Console.h"

namespace kit {

void LifecycleManager::Dispose() {
    std::vector<std::function<void()>> entries;
    entries.swap(disposables_);
    for (auto& dispose : entries)
        engine::Guarded(dispose);
}

}  // namespace kit
