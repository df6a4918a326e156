#pragma once

#include <memory>
#include <vector>

#include "infrastructure/save/ISaveData.h"
#include "infrastructure/save/migrations/ISaveMigration.h"

namespace game {

// Brings the record up to `currentVersion` one version at a time, running the first migration
// registered for each version it passes (a version without one is passed as it is). A version
// older than every registered migration starts at the oldest one, so a broken or hostile number
// costs one step, not billions. A version at or past the current one is left alone.
void MigrateSave(ISaveData& data, const std::vector<std::unique_ptr<ISaveMigration>>& migrations,
                 int currentVersion);

}  // namespace game
