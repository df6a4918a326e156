#pragma once

#include <string>

#include "engine/data/Dictionary.h"
#include "infrastructure/save/records/EnemyPersistentData.h"
#include "infrastructure/save/records/FavoriteProductPersistentData.h"

namespace game {

// Run state of the current level of one world.
struct OtherData {
    game::FavoriteProductPersistentData FavoriteProductPersistentData;
    // By the id "{scene name} {sibling index}".
    engine::Dictionary<std::string, EnemyPersistentData> Enemies;
    int ProgressLevel = 0;
    double ProgressValue = 0;
    bool LevelIsOpen = false;

    template <class V>
    void Visit(V& v) {
        v("FavoriteProductPersistentData", FavoriteProductPersistentData);
        v("Enemies", Enemies);
        v("ProgressLevel", ProgressLevel);
        v("ProgressValue", ProgressValue);
        v("LevelIsOpen", LevelIsOpen);
    }
};

}  // namespace game
