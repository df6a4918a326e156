/*
 * Sends each edit of the name field to ProfileService at once, while the name rules run only when
 * CanApply is called. Cancel hands the undoing to the service.
 */
#include "online/profile/NameInputManager.h"

#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/profile/ProfileService.h"

namespace game {

void NameInputManager::Inject(const engine::Resolver& resolver) {
    profileService_ = resolver.TryResolve<ProfileService>();
}

void NameInputManager::Start() {
    ShowError("");
    // The callback captures `this`, so the subscription is kept as a member and ends with the
    // component.
    if (engine::InputField* field = _inputField.Get())
        valueChanged_ = field->ValueChanged().Subscribe([this](const std::string& text) { OnInputValueChanged(text); });
}

void NameInputManager::OnInputValueChanged(const std::string& text) {
    if (profileService_)
        profileService_->ChangeName(text);
}

bool NameInputManager::CanApply() {
    const engine::InputField* field = _inputField.Get();
    std::string message;
    // A missing field is checked as an empty name and therefore refused.
    if (validator_->Validate(field ? field->GetText() : std::string(), message))
        return true;
    // The message is empty for a name that is too long, which clears any earlier text.
    ShowError(message);
    return false;
}

void NameInputManager::Cancel() {
    if (profileService_)
        profileService_->Cancel();
}

void NameInputManager::ShowError(const std::string& message) {
    if (engine::Text* error = _errorText.Get())
        error->SetText(message);
}

}  // namespace game
