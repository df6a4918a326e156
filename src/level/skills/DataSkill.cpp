/*
 * Combines a skill's fixed table with the player's saved entry. Level clamps the saved level to
 * the table, and the value and price getters turn it into a step index for Step, which clamps
 * again. Unlock and Upgrade change the saved entry but take no payment; that is up to the caller.
 */
#include "level/skills/DataSkill.h"

#include <algorithm>

#include <fmt/format.h>

#include "infrastructure/save/SaveLoadService.h"

namespace game {

namespace {

engine::Dictionary<SkillType, SkillPersistentData>& Saved() {
    return SaveLoadService::Storage().GeneralData->Skills;
}

}  // namespace

const SkillUpgradeData* DataSkill::Step(int index) const {
    if (_skillUpgradesData.empty())
        return nullptr;
    const int last = MaxLevelValue() - 1;
    return &_skillUpgradesData[static_cast<size_t>(std::clamp(index, 0, last))];
}

bool DataSkill::IsUnlocked() const {
    return Saved().Contains(Type);
}

int DataSkill::Level() const {
    const SkillPersistentData* saved = Saved().Find(Type);
    // A locked skill has no entry and reads as level 1. With 3 steps, a saved level of 7 reads as
    // 3.
    const int level = saved ? saved->Level : 1;
    return std::clamp(level, 1, std::max(1, MaxLevelValue()));
}

int DataSkill::Price() const {
    const SkillUpgradeData* step = Step(0);
    return step ? step->Cost : 0;
}

float DataSkill::CurrentValue() const {
    const SkillUpgradeData* step = Step(Level() - 1);
    return step ? step->Value : 0;
}

float DataSkill::NextValue() const {
    // Level k sits at index k - 1, so index Level() is the next one. With 3 steps, level 2 reads
    // index 2, and so does level 3, through the clamp in Step.
    const SkillUpgradeData* step = Step(Level());
    return step ? step->Value : 0;
}

int DataSkill::NextLevelPrice() const {
    const SkillUpgradeData* step = Step(IsMaxLevel() ? Level() - 1 : Level());
    return step ? step->Cost : 0;
}

void DataSkill::Unlock() const {
    const SkillUpgradeData* first = Step(0);
    Saved().TryAdd(Type, SkillPersistentData{.Level = 1, .Value = first ? first->Value : 0});
}

void DataSkill::Upgrade() const {
    SkillPersistentData* saved = Saved().Find(Type);
    if (!saved || IsMaxLevel())
        return;
    saved->Level = Level() + 1;
    // CurrentValue reads the saved level again, so the level has to be stored first.
    saved->Value = CurrentValue();
}

std::string DataSkill::FormatValue(SkillDataType type, float value) {
    switch (type) {
        case SkillDataType::Multiplier:
            return fmt::format("x{0}", value);
        case SkillDataType::Percent:
            return fmt::format("{0}%", value);
        case SkillDataType::Money:
            return fmt::format("<sprite=0>{0}", value);
    }
    return {};
}

}  // namespace game
