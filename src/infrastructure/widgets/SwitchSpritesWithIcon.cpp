/*
 * Sets the on or off sprite and, independently of it, shows or hides the icon; a missing image
 * does not stop the icon.
 */
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"

#include "engine/scene/GameObject.h"

namespace game {

void SwitchSpritesWithIcon::Switch(bool enable, bool enableIcon) {
    if (engine::Image* image = Image.Get())
        image->SetSprite(enable ? OnSprite : OffSprite);
    if (engine::Image* icon = Icon.Get())
        icon->GetGameObject().SetActive(enableIcon);
}

}  // namespace game
