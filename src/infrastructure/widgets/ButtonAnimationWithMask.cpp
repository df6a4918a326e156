/*
 * Copies the sprite a single time, in Start, so a later sprite change on the button does not reach
 * the mask.
 */
#include "infrastructure/widgets/ButtonAnimationWithMask.h"

#include "engine/scene/GameObject.h"

namespace game {

void ButtonAnimationWithMask::Start() {
    engine::Button* button = Button.Get();
    engine::Image* mask = MaskImage.Get();
    if (!button || !mask)
        return;
    // A button without an image on its own object leaves the mask as it is.
    if (auto* image = button->GetGameObject().GetComponent<engine::Image>())
        mask->SetSprite(image->GetSprite());
}

}  // namespace game
