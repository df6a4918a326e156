#pragma once

#include <optional>

#include "infrastructure/enums/SkillType.h"

namespace game {

// The level's owned skills as the counters and tip jars read them.
class ISkillValues {
public:
    virtual ~ISkillValues() = default;
    // None when the skill is not owned.
    virtual std::optional<float> SkillValue(SkillType skill) const = 0;
};

}  // namespace game
