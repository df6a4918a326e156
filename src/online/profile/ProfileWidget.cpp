/*
 * Shows the player's name and avatar in a text and an image. Start reads the stored values once,
 * and from then on the service's events bring each change in while the component is enabled.
 */
#include "online/profile/ProfileWidget.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/profile/ProfileService.h"

namespace game {

void ProfileWidget::Inject(const engine::Resolver& resolver) {
    _profileService = resolver.TryResolve<ProfileService>();
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void ProfileWidget::Awake() {
    if (engine::Text* name = _name.Get())
        name->SetRichText(false);
}

void ProfileWidget::Start() {
    if (!_profileService)
        return;
    // Without a profile the text and image stay as they are until the first event arrives.
    if (const UserData* user = _profileService->GetUserData()) {
        ChangeName(user->name);
        ChangeAvatar(_profileService->CurrentIcon());
    }
}

void ProfileWidget::OnEnable() {
    if (!_profileService)
        return;
    // The callbacks capture a bare this, so OnDisable has to drop both subscriptions; a disabled
    // widget receives no changes.
    nameChanged_ = _profileService->NameChanged().Subscribe([this](const std::string& name) { ChangeName(name); });
    iconChanged_ = _profileService->IconChanged().Subscribe([this](const std::string& icon) { ChangeAvatar(icon); });
}

void ProfileWidget::OnDisable() {
    nameChanged_.Reset();
    iconChanged_.Reset();
}

void ProfileWidget::ChangeName(const std::string& name) {
    if (engine::Text* text = _name.Get())
        text->SetText(name);
}

void ProfileWidget::ChangeAvatar(const std::string& icon) {
    if (engine::Image* image = _icon.Get(); image && store_)
        image->SetSprite(store_->FindSprite(icon));
}

}  // namespace game
