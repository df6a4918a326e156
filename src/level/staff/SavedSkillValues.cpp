/*
 * Looks skills up in the saved data at each call, so a changed value counts from the next read.
 */
#include "level/staff/SavedSkillValues.h"

#include "infrastructure/save/SaveLoadService.h"

namespace game {

std::optional<float> SavedSkillValues::SkillValue(SkillType skill) const {
    const GeneralData& general = *SaveLoadService::Storage().GeneralData;
    if (const SkillPersistentData* owned = general.Skills.Find(skill))
        return owned->Value;
    return std::nullopt;
}

float SavedSkillValues::PositiveOr(const ISkillValues* skills, SkillType skill, float fallback) {
    // No skill source and a skill not owned both end as an empty value, which takes the fallback.
    const std::optional<float> value = skills ? skills->SkillValue(skill) : std::nullopt;
    return value && *value > 0 ? *value : fallback;
}

}  // namespace game
