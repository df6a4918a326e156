/*
 * Maps a button state to one of three colours and sets it on the text; the state itself is not
 * stored.
 */
#include "infrastructure/widgets/ButtonTextColorSwitcher.h"

namespace game {

void ButtonTextColorSwitcher::Switch(ButtonStateType state) {
    engine::Text* text = TextMesh.Get();
    if (!text)
        return;
    switch (state) {
        case ButtonStateType::Stop:
            text->SetColor(StopColor);
            break;
        case ButtonStateType::Inactive:
            text->SetColor(InactiveColor);
            break;
        // None lands here too, as would a state added to the enum later.
        default:
            text->SetColor(ActiveColor);
            break;
    }
}

}  // namespace game
