#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// One worn item of a public profile: `index` is the ItemType number for a wardrobe item and the
// EquipmentType number for arena equipment (0 for an empty entry), `rarity` the RarityType number.
struct UserItemsData {
    int index = 0;
    int level = 0;
    int rarity = 0;

    friend bool operator==(const UserItemsData&, const UserItemsData&) = default;

    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("level", level);
        v("rarity", rarity);
    }
};

// The saved public profile; one entry per wear slot in each item array.
struct UserData {
    std::optional<std::string> id;
    std::string name;
    int iconNum = 0;
    std::vector<UserItemsData> itemsData = std::vector<UserItemsData>(3);
    std::vector<UserItemsData> metaItemsData = std::vector<UserItemsData>(3);

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
        v("iconNum", iconNum);
        v("itemsData", itemsData);
        v("metaItemsData", metaItemsData);
    }
};

}  // namespace game
