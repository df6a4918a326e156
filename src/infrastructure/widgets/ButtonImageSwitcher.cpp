/*
 * Maps a button state to one of three sprites and sets it on the image; the state itself is not
 * stored.
 */
#include "infrastructure/widgets/ButtonImageSwitcher.h"

namespace game {

void ButtonImageSwitcher::Switch(ButtonStateType state) {
    engine::Image* image = Image.Get();
    if (!image)
        return;
    switch (state) {
        case ButtonStateType::Stop:
            image->SetSprite(StopSprite);
            break;
        case ButtonStateType::Inactive:
            image->SetSprite(InactiveSprite);
            break;
        // None lands here too, as would a state added to the enum later.
        default:
            image->SetSprite(ActiveSprite);
            break;
    }
}

}  // namespace game
