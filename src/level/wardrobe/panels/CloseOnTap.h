#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/audio/AudioExtensions.h"

namespace game {

// A tap of the button (with the tap sound) calls the method of the owner while the owner lives.
template <typename W>
void CallOnTap(engine::Button* button, W& owner, void (W::*action)()) {
    if (button)
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<W>(&owner), action] {
            if (W* w = self.Get())
                (w->*action)();
        });
}

// The wardrobe windows' close buttons: a tap (with the tap sound) closes the window.
template <typename W>
void CloseOnTap(const engine::Handle<engine::Button>& button, W& window) {
    CallOnTap<W>(button.Get(), window, &W::Close);
}

}  // namespace game
