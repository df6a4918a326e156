#pragma once

#include <optional>

#include "level/orders/ISkillValues.h"

namespace game {

// The owned skills of the saved GeneralData, read at each call.
class SavedSkillValues : public ISkillValues {
public:
    std::optional<float> SkillValue(SkillType skill) const override;

    // The skill's value; the fallback when it is not owned or its value is 0 or less.
    static float PositiveOr(const ISkillValues* skills, SkillType skill, float fallback);
};

}  // namespace game
