#pragma once

namespace game {

// A skill's level and current value; the skill is owned exactly when its entry exists.
struct SkillPersistentData {
    int Level = 1;
    float Value = 0;

    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("Value", Value);
    }
};

}  // namespace game
