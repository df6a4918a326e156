#pragma once

#include "level/clothes/Clothes.h"

namespace game {

// The clothes of the wardrobe's rotatable preview: its models are on the layer "Preview".
class ClothesPreview : public Clothes {
public:
    engine::GameObject* CreateItem(const DataItem& item) override;
};

}  // namespace game
