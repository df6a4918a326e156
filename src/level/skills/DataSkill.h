#pragma once

#include <string>
#include <vector>

#include "infrastructure/enums/SkillType.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "level/skills/SkillDataType.h"
#include "level/skills/SkillUpgradeData.h"

namespace game {

// A skill of the main game: step k of its table holds the value of level k + 1 and the crystals
// that reach it (step 0: the unlock). What it reads of the player comes from the saved skills at
// each call; a saved level beyond the table reads as its last level.
class DataSkill : public IStaticData<SkillType> {
public:
    const std::string& Icon() const { return _icon; }
    const std::string& DescriptionMain() const { return _descriptionMain; }
    const std::string& Description() const { return _description; }
    SkillDataType DataType() const { return _skillDataType; }
    const std::vector<SkillUpgradeData>& Steps() const { return _skillUpgradesData; }

    bool IsUnlocked() const;
    // The saved level, 1 ... the number of steps; only meaningful once unlocked.
    int Level() const;
    // The number of steps.
    int MaxLevelValue() const { return static_cast<int>(_skillUpgradesData.size()); }
    bool IsMaxLevel() const { return Level() >= MaxLevelValue(); }
    // The unlock price.
    int Price() const;
    float CurrentValue() const;
    // The last step's at the maximum level.
    float NextValue() const;
    // The price of the next level; at the maximum level the current one's.
    int NextLevelPrice() const;

    // The saved entry at level 1, unless there is one.
    void Unlock() const;
    // One level more; nothing at the maximum level or while locked.
    void Upgrade() const;

    // The value as its data type shows it; empty for an unknown type.
    std::string FormatValue(float value) const { return FormatValue(_skillDataType, value); }
    // Shared with the arena's skills.
    static std::string FormatValue(SkillDataType type, float value);

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("icon", _icon);
        v("descriptionMain", _descriptionMain);
        v("description", _description);
        v("skillDataType", _skillDataType);
        v("skillUpgradesData", _skillUpgradesData);
    }

private:
    const SkillUpgradeData* Step(int index) const;

    std::string _icon;
    std::string _descriptionMain;
    std::string _description;
    SkillDataType _skillDataType = SkillDataType::Multiplier;
    std::vector<SkillUpgradeData> _skillUpgradesData;
};

}  // namespace game
