/*
 * Fills a window with one cell per icon the profile service offers and lets the player pick among
 * them. A tapped cell raises its sibling index, the panel passes that index to the service as the
 * pending icon, then has the cells reframe themselves by icon name. Applying copies the pending
 * pick into the profile, while cancelling makes the service announce the stored values again. The
 * cells are made in Start, in the order of the service's icon list.
 */
#include "online/profile/ProfileIconPanel.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "online/profile/ProfileService.h"

namespace game {

void ProfileIconWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void ProfileIconWidget::Init(const std::string& icon, const std::function<void(int)>& callback,
                             const std::string& currentIcon) {
    iconName_ = icon;
    if (engine::Image* image = _icon.Get(); image && store_)
        image->SetSprite(store_->FindSprite(icon));
    callback_ = _action.Subscribe(callback);
    // Comes after iconName_ is set, since Check compares against it.
    Check(currentIcon);
    CallOnTap(_button.Get(), *this, &ProfileIconWidget::ChangeIcon);
}

void ProfileIconWidget::Check(const std::string& icon) {
    if (engine::GameObject* frame = _frame.Get())
        frame->SetActive(!icon.empty() && icon == iconName_);
}

bool ProfileIconWidget::Framed() const {
    const engine::GameObject* frame = _frame.Get();
    return frame && frame->ActiveSelf();
}

void ProfileIconWidget::ChangeIcon() {
    // The position under the parent stands in for the icon's index, so the content object must
    // hold the cells alone and in list order.
    _action.Raise(static_cast<int>(GetTransform().SiblingIndex()));
}

void ProfileIconPanel::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    _profileService = resolver.TryResolve<ProfileService>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void ProfileIconPanel::Start() {
    WindowBase::Start();
    engine::Transform* content = _content.Get();
    if (_profileService && _iconWidget && content && instantiator_ && context_) {
        const std::string current = _profileService->CurrentIcon();  // empty without a profile
        // The cells keep the callback, so it captures a handle that is checked at each tap, not a
        // bare pointer to the panel.
        const engine::Handle<ProfileIconPanel> self(this);
        for (const std::string& icon : _profileService->Data().Icons()) {
            engine::GameObject* made = instantiator_->Instantiate(*_iconWidget, *context_, &content->GetGameObject());
            ProfileIconWidget* cell = made ? made->GetComponent<ProfileIconWidget>() : nullptr;
            if (!cell)
                continue;
            cell->Init(icon, [self](int index) {
                if (ProfileIconPanel* panel = self.Get())
                    panel->Change(index);
            }, current);
            _widgets.emplace_back(cell);
        }
    }
    CallOnTap(_applyButton.Get(), *this, &ProfileIconPanel::Apply);
    CallOnTap(_closeButton.Get(), *this, &ProfileIconPanel::Cancel);
}

void ProfileIconPanel::Update() {
    const int ready = _profileService && _profileService->HasProfile() ? 1 : 0;
    // ready_ starts at -1, which equals neither 0 nor 1, so the first update sets the button;
    // after that only a flip does.
    if (ready == ready_)
        return;
    ready_ = ready;
    if (engine::Button* apply = _applyButton.Get())
        apply->SetInteractable(ready == 1);
}

void ProfileIconPanel::Change(int index) {
    if (!_profileService)
        return;
    _profileService->ChangeIcon(index);
    const std::string& icon = _profileService->GetIcon(index);
    // Cells compare names, not indices, so two cells with the same icon are framed together.
    for (const auto& handle : _widgets) {
        if (ProfileIconWidget* cell = handle.Get())
            cell->Check(icon);
    }
}

void ProfileIconPanel::Apply() {
    if (!_profileService || !_profileService->HasProfile())
        return;
    _profileService->ApplyIcon();
    Close();
}

void ProfileIconPanel::Cancel() {
    // The service restores the name along with the icon, so a pending name is dropped too.
    if (_profileService)
        _profileService->Cancel();
    Close();
}

}  // namespace game
