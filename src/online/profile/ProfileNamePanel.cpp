/*
 * Runs the window in which the player's name is edited. The input component holds the typing and
 * judges whether it may be applied, while Update ties the button and the error text to the
 * profile's existence.
 */
#include "online/profile/ProfileNamePanel.h"

#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "online/profile/NameInputManager.h"
#include "online/profile/ProfileService.h"

namespace game {

void ProfileNamePanel::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    _profileService = resolver.TryResolve<ProfileService>();
}

void ProfileNamePanel::Start() {
    WindowBase::Start();
    CallOnTap(_closeButton.Get(), *this, &ProfileNamePanel::Cancel);
    CallOnTap(_applyButton.Get(), *this, &ProfileNamePanel::Apply);
}

void ProfileNamePanel::Update() {
    const bool ready = _profileService && _profileService->HasProfile();
    if (ready_ == ready)
        return;
    if (engine::Button* apply = _applyButton.Get())
        apply->SetInteractable(ready);
    // A profile already there on the first update leaves the input's error alone; the text is set
    // only when the profile is missing or has appeared after being missing.
    if (NameInputManager* input = _nameInputManager.Get(); input && (!ready || ready_.has_value()))
        input->ShowError(ready ? "" : kNotReady);
    ready_ = ready;
}

void ProfileNamePanel::Apply() {
    NameInputManager* input = _nameInputManager.Get();
    if (!_profileService || !_profileService->HasProfile() || !input || !input->CanApply())
        return;
    _profileService->ApplyName();
    Close();
}

void ProfileNamePanel::Cancel() {
    if (NameInputManager* input = _nameInputManager.Get())
        input->Cancel();
    Close();
}

}  // namespace game
