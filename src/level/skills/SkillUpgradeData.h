#pragma once

namespace game {

// One step of a skill's table: the value of its level and the crystals that reach it.
struct SkillUpgradeData {
    float Value = 0;
    int Cost = 0;

    template <class V>
    void Visit(V& v) {
        v("Value", Value);
        v("Cost", Cost);
    }
};

}  // namespace game
