/*
 * Joins an arena skill's static upgrade table with its saved level. Readers look up the level in
 * the save and pass it to Step, which picks the table entry; Init and Upgrade write the entry back
 * to the same storage.
 */
#include "meta/skills/MetaDataSkill.h"

#include <algorithm>

#include "infrastructure/save/SaveLoadService.h"
#include "level/skills/DataSkill.h"

namespace game {

namespace {

// Returns a reference into the save storage, so changes made through it land in the saved data
// directly.
engine::Dictionary<MetaSkillType, SkillPersistentData>& Saved() {
    return SaveLoadService::Storage().GeneralData->MetaData.Skills;
}

}  // namespace

// Clamps the index to the table: with 4 steps, asking for step 4 gives step 3. Null comes back
// only for an empty table, which the readers turn into 0.
const SkillUpgradeData* MetaDataSkill::Step(int index) const {
    if (_skillUpgradesData.empty())
        return nullptr;
    return &_skillUpgradesData[static_cast<size_t>(std::clamp(index, 0, MaxLevelValue()))];
}

int MetaDataSkill::Level() const {
    const SkillPersistentData* saved = Saved().Find(Type);
    return saved ? saved->Level : 0;
}

float MetaDataSkill::CurrentValue() const {
    const SkillUpgradeData* step = Step(Level());
    return step ? step->Value : 0;
}

float MetaDataSkill::NextValue() const {
    const SkillUpgradeData* step = Step(Level() + 1);
    return step ? step->Value : 0;
}

int MetaDataSkill::NextLevelPrice() const {
    const SkillUpgradeData* step = Step(Level() + 1);
    return step ? step->Cost : 0;
}

void MetaDataSkill::Init() const {
    const SkillUpgradeData* first = Step(0);
    // TryAdd leaves an existing entry untouched, so calling Init again never resets progress.
    Saved().TryAdd(Type, SkillPersistentData{.Level = 0, .Value = first ? first->Value : 0});
}

void MetaDataSkill::Upgrade() const {
    // Makes sure the entry exists, since the result of Find below is dereferenced without a check.
    Init();
    SkillPersistentData& saved = *Saved().Find(Type);
    // The level must rise first, because CurrentValue reads it back from this same saved entry.
    // Going from level 1 to 2 therefore stores the value of step 2.
    saved.Level += 1;
    saved.Value = CurrentValue();
}

std::string MetaDataSkill::FormatValue(float value) const {
    return DataSkill::FormatValue(_skillDataType, value);
}

}  // namespace game
