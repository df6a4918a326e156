#pragma once

namespace game {

// The saved state of one level enemy.
struct EnemyPersistentData {
    double Hp = 0;
    bool IsBoss = false;
    bool InFight = false;

    template <class V>
    void Visit(V& v) {
        v("Hp", Hp);
        v("IsBoss", IsBoss);
        v("InFight", InFight);
    }
};

}  // namespace game
