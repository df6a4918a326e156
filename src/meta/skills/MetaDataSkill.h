#pragma once

#include <string>
#include <vector>

#include "infrastructure/enums/MetaSkillType.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "level/skills/SkillDataType.h"
#include "level/skills/SkillUpgradeData.h"

namespace game {

// An arena skill: step k of its table holds the value at level k and the crystals that reach it;
// step 0 is the locked skill's value. Every reader takes the saved entry of its type at each call.
class MetaDataSkill : public IStaticData<MetaSkillType> {
public:
    const std::string& Icon() const { return _icon; }
    const std::string& DescriptionMain() const { return _descriptionMain; }
    const std::string& Description() const { return _description; }
    SkillDataType DataType() const { return _skillDataType; }
    const std::vector<SkillUpgradeData>& Steps() const { return _skillUpgradesData; }

    // The saved level; 0 without an entry.
    int Level() const;
    bool IsUnlocked() const { return Level() > 0; }
    int MaxLevelValue() const { return static_cast<int>(_skillUpgradesData.size()) - 1; }
    bool IsMaxLevel() const { return Level() >= MaxLevelValue(); }
    float CurrentValue() const;
    // Those of the last step at the maximum level.
    float NextValue() const;
    int NextLevelPrice() const;

    // The saved entry at level 0 with step 0's value, unless there is one.
    void Init() const;
    // One level more, with that level's value.
    void Upgrade() const;

    std::string FormatValue(float value) const;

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
    SkillDataType _skillDataType = SkillDataType::Percent;
    std::vector<SkillUpgradeData> _skillUpgradesData;
};

}  // namespace game
