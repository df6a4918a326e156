#pragma once

#include <string>

#include "infrastructure/enums/AbilityType.h"

namespace game {

// An ability's record: its reload, its value (the push of the fireball and the shock, the heal's
// flat bonus) and the scene object it makes (the projectile, the shock, the heal's particle).
struct DataAbility {
    AbilityType SkillType = AbilityType::Fireball;
    float ReloadTime = 0;
    double Value = 0;
    std::string Template;

    template <class V>
    void Visit(V& v) {
        v("skillType", SkillType);
        v("reloadTime", ReloadTime);
        v("value", Value);
        v("template", Template);
    }
};

}  // namespace game
