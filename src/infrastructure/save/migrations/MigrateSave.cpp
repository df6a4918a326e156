/*
 * Walks a record's version up to the current one, applying at most one migration per step.
 */
#include "infrastructure/save/migrations/MigrateSave.h"

#include <algorithm>

namespace game {

void MigrateSave(ISaveData& data, const std::vector<std::unique_ptr<ISaveMigration>>& migrations,
                 int currentVersion) {
    if (data.GetVersion() >= currentVersion)
        return;
    int oldest = currentVersion;
    for (const auto& migration : migrations)
        oldest = std::min(oldest, migration->FromVersion());
    // With one migration from 0 and a current version of 1, a stored -5 becomes 0 and takes one
    // step.
    data.SetVersion(std::max(data.GetVersion(), oldest));
    while (data.GetVersion() < currentVersion) {
        const int version = data.GetVersion();
        for (const auto& migration : migrations) {
            if (migration->FromVersion() == version) {
                migration->Migrate(data);
                break;
            }
        }
        // Advances even when no migration matched, so the loop ends.
        data.SetVersion(version + 1);
    }
}

}  // namespace game
