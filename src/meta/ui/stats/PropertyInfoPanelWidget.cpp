/*
 * Styles a property row as locked or reached, then leaves the type and chance to the base row.
 */
#include "meta/ui/stats/PropertyInfoPanelWidget.h"

#include "engine/scene/GameObject.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

void PropertyInfoPanelWidget::Init(const EquipProperty& property, bool locked) {
    if (engine::Image* bg = Bg.Get())
        bg->SetColor(locked ? engine::Color{1, 1, 1, 1} : GameExtensions::GetItemColor(property.RarityType(), true));
    if (engine::Image* frame = Frame.Get()) {
        frame->SetColor(GameExtensions::GetItemColor(property.RarityType(), false));
        frame->GetGameObject().SetActive(locked);
    }
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(locked ? LockedSprite : CheckSprite);
    // Picks the inherited overload, which the using declaration in the header keeps visible next
    // to this class's own Init.
    Init(property.PropertyType(), property.Chance());
}

}  // namespace game
