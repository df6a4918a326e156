/*
 * Sets up the event button from the save when the component starts and opens the service's panel
 * on a click. The running state is read once in Start, so the icon, sprite and timer are not
 * updated here afterwards.
 */
#include "progression/events/EventButton.h"

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/save/SaveLoadService.h"
#include "progression/events/EventService.h"

namespace game {

void EventButton::Inject(const engine::Resolver& resolver) {
    service_ = resolver.TryResolve<EventService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void EventButton::Start() {
    const bool running = SaveLoadService::Storage().GeneralData->CurrentEvent != GameEventType::None;
    if (engine::GameObject* content = Content.Get())
        content->SetActive(running);
    if (engine::Image* image = ButtonImage.Get())
        image->SetSprite(running ? ActiveSprite : NormalSprite);
    // The service is optional: without it the content still shows for a running event, but the
    // icon and timer are left as they are.
    if (running && service_) {
        if (engine::Image* icon = Icon.Get(); icon && service_->DataEvent())
            icon->SetSprite(service_->DataEvent()->Icon);
        if (UITimer* timer = Timer.Get())
            timer->Init(service_->ReverseTimer());
    }
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(
            *button, [this] { OnClick(); }, haptics_);
}

void EventButton::OnClick() {
    // The flag is true outside an event scene and false inside one, which selects the entry or the
    // exit panel.
    if (service_)
        service_->CreatePanel(!service_->IsEventScene());
}

// Any tutorial step removes the lock; the step's value is not looked at.
void EventButton::Show(TutorialType) {
    if (engine::GameObject* lock = Lock.Get())
        lock->SetActive(false);
}

engine::Vector3 EventButton::Position() const {
    return GetGameObject().GetTransform().Position();
}

}  // namespace game
