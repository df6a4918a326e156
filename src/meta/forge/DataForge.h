#pragma once

#include <vector>

#include "level/wardrobe/RarityInfo.h"

namespace game {

// One Forge skill level's rarity chances, in percent, read in order.
struct DataForgeContainer {
    std::vector<RarityInfo> RarityInfos;

    template <class V>
    void Visit(V& v) {
        v("RarityInfos", RarityInfos);
    }
};

// The forge's chance tables, one per level of the Forge arena skill (index = level).
class DataForge {
public:
    std::vector<DataForgeContainer> _containers;

    // The saved level of the Forge skill; 0 without an entry.
    static int Level();
    // The table of the level; a level beyond the tables reads the last one (an empty table
    // without any).
    const DataForgeContainer& CurrentContainer() const { return At(Level()); }
    // The next level's; the last one's at the last level.
    const DataForgeContainer& NextContainer() const { return At(Level() + 1); }

    template <class V>
    void Visit(V& v) {
        v("containers", _containers);
    }

private:
    const DataForgeContainer& At(int index) const;
};

}  // namespace game
