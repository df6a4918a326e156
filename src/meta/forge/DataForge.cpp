/*
 * Picks the rarity table for the Forge skill's level, which is read from the save at each call and
 * not cached.
 */
#include "meta/forge/DataForge.h"

#include <algorithm>

#include "infrastructure/save/SaveLoadService.h"

namespace game {

int DataForge::Level() {
    const SkillPersistentData* saved =
        SaveLoadService::Storage().GeneralData->MetaData.Skills.Find(MetaSkillType::Forge);
    return saved ? saved->Level : 0;
}

const DataForgeContainer& DataForge::At(int index) const {
    // Returning here also keeps the clamp below valid: with no tables its upper bound would be -1,
    // under its lower bound. The empty table is static so that the returned reference stays valid.
    static const DataForgeContainer kEmpty;
    if (_containers.empty())
        return kEmpty;
    // With 3 tables, index 3 is clamped to 2, so the next table at the last level is the last one
    // again.
    return _containers[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_containers.size()) - 1))];
}

}  // namespace game
