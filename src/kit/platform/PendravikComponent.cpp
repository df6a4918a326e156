/*
 * Forwards engine callbacks to the library through a weak pointer, so each one does nothing once
 * the library is gone.
 */
#include "kit/platform/PendravikComponent.h"

#include "kit/platform/Pendravik.h"

namespace kit {

void PendravikComponent::Update() {
    if (auto library = library_.lock())
        library->CountFrame();
}

void PendravikComponent::OnApplicationFocus(bool hasFocus) {
    auto library = library_.lock();
    if (!library)
        return;
    if (hasFocus) {
        library->OnFocusReturned();
    } else {
        library->OnLeave();
    }
}

void PendravikComponent::OnApplicationPause(bool paused) {
    // Resuming is not reported here; only regained focus calls OnFocusReturned.
    if (auto library = library_.lock(); library && paused)
        library->OnLeave();
}

}  // namespace kit
