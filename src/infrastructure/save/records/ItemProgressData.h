#pragma once

#include "infrastructure/enums/EquipmentType.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/enums/RarityType.h"

namespace game {

// The saved progress of an upgradable item. The member name "Equppied" is part of the file format.
struct ItemProgressDataBase {
    bool Equppied = false;
    int Level = 1;
    float Progress = 0;

    template <class V>
    void Visit(V& v) {
        v("Equppied", Equppied);
        v("Level", Level);
        v("Progress", Progress);
    }
};

// An owned wardrobe item.
struct ItemProgressData : ItemProgressDataBase {
    game::ItemType ItemType = game::ItemType::None;
    bool IsTutorialItem = false;
    bool IsBlueprint = false;

    template <class V>
    void Visit(V& v) {
        ItemProgressDataBase::Visit(v);
        v("ItemType", ItemType);
        v("IsTutorialItem", IsTutorialItem);
        v("IsBlueprint", IsBlueprint);
    }
};

// An owned arena equipment item.
struct MetaItemProgressData : ItemProgressDataBase {
    game::EquipmentType ItemType = game::EquipmentType::None;
    game::RarityType RarityType = game::RarityType::Common;

    template <class V>
    void Visit(V& v) {
        ItemProgressDataBase::Visit(v);
        v("ItemType", ItemType);
        v("RarityType", RarityType);
    }
};

}  // namespace game
