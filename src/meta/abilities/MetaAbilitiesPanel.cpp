/*
 * Drives one ability button through its states: locked, ready and reloading. Start subscribes to
 * the ability's reload event, and a tap only raises the ability on the service. The reload display
 * therefore begins when the ability itself reports a reload, not at the tap. From then on one
 * tween drives the fill and the countdown text, and its completion makes the button usable again.
 */
#include "meta/abilities/MetaAbilitiesPanel.h"

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "meta/abilities/AbilityManager.h"
#include "meta/abilities/AbilityService.h"

namespace game {

namespace {

// The type's number is the index, so the sprite lists must follow the enum's order. A type past
// the end of a list gives null instead of reading out of bounds.
const engine::Sprite* At(const std::vector<const engine::Sprite*>& sprites, AbilityType type) {
    const auto index = static_cast<size_t>(type);
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

std::string MetaBattleSkillWidget::SecondsText(float seconds) {
    return fmt::format("{:.2f}", seconds);
}

void MetaBattleSkillWidget::Inject(const engine::Resolver& resolver) {
    service_ = resolver.TryResolve<AbilityService>();
}

void MetaBattleSkillWidget::Start() {
    AbilityManager* manager = service_ ? service_->Manager() : nullptr;
    // The ability is looked up once, here, so the hero's manager must be set on the service before
    // this runs. Without a manager or ability the button still works but shows no reload.
    if (AbilityBase* ability = manager ? manager->GetAbility(Type) : nullptr)
        reloaded_ = ability->StartReloaded().Subscribe([this](float seconds) { StartReloaded(seconds); });
    ShowState();
    ShowReload(false);
    // The callback copies the service pointer and the type and doesn't touch the widget.
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(*button, [service = service_, type = Type] {
            if (service)
                service->UseAbility(type);
        });
}

// The reload callback holds a raw this, so the subscription has to end with the widget's active
// life. Killing the tween also stops the countdown.
void MetaBattleSkillWidget::OnDisable() {
    reloaded_.Reset();
    reload_.Kill();
}

void MetaBattleSkillWidget::ShowState() {
    engine::Button* button = Button.Get();
    auto* image = button ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
    if (AbilityService::HasAbility(Type)) {
        // The button's interactable flag, as it stands at Start, picks between the two sprite
        // lists.
        if (image)
            image->SetSprite(At(button->Interactable() ? ActiveSprites : LockedSprites, Type));
        if (engine::Image* icon = Icon.Get())
            icon->GetGameObject().SetActive(true);
        return;
    }
    if (image)
        image->SetSprite(LockSprite);
    if (button)
        button->SetInteractable(false);
    if (engine::Image* icon = Icon.Get())
        icon->GetGameObject().SetActive(false);
}

void MetaBattleSkillWidget::ShowReload(bool shown) {
    if (engine::Image* image = ReloadImage.Get())
        image->GetGameObject().SetActive(shown);
    if (engine::Text* text = ReloadText.Get())
        text->GetGameObject().SetActive(shown);
    // The tint goes into all four channels, so a reloading icon is drawn at 0.7 alpha as well as
    // darker.
    if (engine::Image* icon = Icon.Get())
        icon->SetColor(shown ? engine::Color{kReloadTint, kReloadTint, kReloadTint, kReloadTint}
                             : engine::Color{1, 1, 1, 1});
}

void MetaBattleSkillWidget::StartReloaded(float seconds) {
    if (engine::Button* button = Button.Get())
        button->SetInteractable(false);
    ShowReload(true);
    engine::Image* image = ReloadImage.Get();
    if (!image)
        return;
    // A reload that starts during another replaces it, so two tweens never write the same fill and
    // text.
    reload_.Kill();
    image->SetFillAmount(1);
    // The fill runs from 1 to 0 while the text counts down: with seconds = 5 and elapsed = 3.75 it
    // shows "1.25". Both callbacks go through a handle and do nothing once the widget is gone.
    reload_ = engine::TweenFill(*image, 0, seconds)
                  .SetLink(GetGameObject())
                  .OnUpdate([self = engine::Handle<MetaBattleSkillWidget>(this), seconds](float elapsed) {
                      MetaBattleSkillWidget* w = self.Get();
                      if (engine::Text* text = w ? w->ReloadText.Get() : nullptr)
                          text->SetText(SecondsText(seconds - elapsed));
                  })
                  .OnComplete([self = engine::Handle<MetaBattleSkillWidget>(this)] {
                      MetaBattleSkillWidget* w = self.Get();
                      if (!w)
                          return;
                      w->ShowReload(false);
                      if (engine::Button* button = w->Button.Get())
                          button->SetInteractable(true);
                  });
}

}  // namespace game
