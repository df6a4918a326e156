#pragma once

namespace game {

// What the battle did since the process started, for the run dump: warriors that showed their
// weapon, warriors that died, target actions and pets spawned.
struct BattleCounters {
    static inline int Equipped = 0;
    static inline int WarriorDeaths = 0;
    static inline int TargetActions = 0;
    static inline int PetsSpawned = 0;
    static void Reset() {
        Equipped = 0;
        WarriorDeaths = 0;
        TargetActions = 0;
        PetsSpawned = 0;
    }
};

}  // namespace game
