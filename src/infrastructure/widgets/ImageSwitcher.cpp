/*
 * Holds an on/off state that taps and code both change through Switch.
 */
#include "infrastructure/widgets/ImageSwitcher.h"

#include "infrastructure/audio/AudioExtensions.h"

namespace game {

void ImageSwitcher::Switch(bool enable) {
    IsEnable = enable;
    if (engine::Image* image = Image.Get())
        image->SetSprite(enable ? EnableSprite : DisableSprite);
    // Raised last, so a handler already sees the new IsEnable and sprite.
    Switched.Raise(enable);
}

// The sound belongs to the tap; a Switch called from code is silent.
void ImageSwitcher::OnPointerClick(const engine::PointerEventData& /*e*/) {
    const bool enable = !IsEnable;
    AudioExtensions::Play(GetEngine(), SoundId::Tap, AudioExtensions::CLICK_VOLUME);
    Switch(enable);
}

}  // namespace game
