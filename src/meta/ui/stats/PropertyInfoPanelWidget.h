#pragma once

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/effects/EquipProperty.h"
#include "meta/ui/PropertyInfoWidget.h"

namespace game {

// The row of one item property: checked when the item's rarity reaches it, else locked.
class PropertyInfoPanelWidget : public PropertyInfoWidget {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Bg;
    engine::Handle<engine::Image> Frame;
    const engine::Sprite* LockedSprite = nullptr;
    const engine::Sprite* CheckSprite = nullptr;

    using PropertyInfoWidget::Init;
    void Init(const EquipProperty& property, bool locked);
};

}  // namespace game
