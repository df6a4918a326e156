#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/audio/AudioExtensions.h"

namespace game {

// The wardrobe windows' close buttons: a tap (with the tap sound) closes the window.
template <typename W>
void CloseOnTap(const engine::Handle<engine::Button>& button, W& window) {
    if (engine::Button* close = button.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<W>(&window)] {
            if (W* w = self.Get())
                w->Close();
        });
}

}  // namespace game
