/*
 * Builds the cards of the event entry panel and the button that moves the player between worlds.
 * The panel makes one card for each entry of the service's event dictionary, hands each its
 * record, then sorts the cards and writes their order into the scene. A card copies the record's
 * fixed texts once and redraws its lock, marker and timers from the record's state and the
 * service's countdown. A click on a card's button ends in the service's ChangeLevel, which decides
 * the direction by the current world.
 */
#include "progression/events/EventEnterPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "adapters/device/Haptics.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"
#include "progression/events/DataEvent.h"
#include "progression/events/EventService.h"

namespace game {

void EventEnterButton::Inject(const engine::Resolver& resolver) {
    service_ = resolver.TryResolve<EventService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void EventEnterButton::Init(const DataEvent* dataEvent) {
    dataEvent_ = dataEvent;
    if (engine::Text* label = Label.Get())
        label->SetText(GameExtensions::CurrentWorldState == WorldState::Event ? "Exit" : "Enter");
    // The label is rewritten on every Init, but the click handler is bound only once; without
    // bound_ a second Init would make one click call ChangeLevel twice.
    if (engine::Button* button = Button.Get(); button && !bound_) {
        bound_ = true;
        AudioExtensions::ClickWithSound(
            *button, [this] { ChangeLevel(); }, haptics_);
    }
}

void EventEnterButton::ChangeLevel() {
    if (service_)
        service_->ChangeLevel(dataEvent_);
}

void EventEnterWidget::Init(EventService& service, const DataEvent& dataEvent) {
    dataEvent_ = &dataEvent;
    timer_ = engine::Handle<game::ReverseTimer>(service.ReverseTimer());
    if (EventRewardsWidget* rewards = Rewards.Get())
        rewards->Init(dataEvent);
    if (EventEnterButton* button = EnterButton.Get())
        button->Init(&dataEvent);
    if (EventInfoWidget* info = Info.Get())
        info->Init(service, dataEvent);
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(dataEvent.Icon);
    if (engine::Text* name = NameText.Get())
        name->SetText(dataEvent.Name);
    if (engine::Text* lock = LockText.Get())
        lock->SetText(fmt::format("Will open after passing <color=#FFAF2F>{}th</color> adventure level",
                                  GameExtensions::GetLevelIndexEventEnterPanel(dataEvent.StartLocationType,
                                                                               dataEvent.StartLevelType)));
    Refresh();
    Listen();
}

void EventEnterWidget::Listen() {
    // Dropping the old subscription first lets Init and OnEnable both call this without doubling
    // the handler. A card that is inactive during Init leaves here without subscribing and does so
    // in its next OnEnable.
    completed_.Reset();
    game::ReverseTimer* timer = timer_.Get();
    if (!timer || !IsActiveAndEnabled())
        return;
    // The timer handle is emptied before Refresh, so the redraw takes the branch without a timer
    // and both clocks return to the event's full length.
    completed_ = timer->Completed.Subscribe([this] {
        completed_.Reset();
        timer_ = {};
        Refresh();
    });
}

void EventEnterWidget::OnEnable() {
    Listen();
}

void EventEnterWidget::OnDisable() {
    completed_.Reset();
}

void EventEnterWidget::Refresh() {
    if (!dataEvent_)
        return;
    const bool opened = dataEvent_->IsOpened();
    const bool active = dataEvent_->IsActive();
    game::ReverseTimer* timer = timer_.Get();
    // Holds for an opened event that is not the active one while some countdown exists, so the box
    // on this card shows another event's remaining time.
    const bool timerBox = opened && !active && timer;
    if (engine::GameObject* marker = ActiveMarker.Get())
        marker->SetActive(active);
    if (engine::GameObject* lock = LockBox.Get())
        lock->SetActive(!opened);
    if (engine::GameObject* box = TimerBox.Get())
        box->SetActive(timerBox);
    UITimer* main = MainTimer.Get();
    UITimer* second = TimerLock.Get();
    if (!timer) {
        if (main)
            main->OnUpdate(dataEvent_->EventTime);
        if (second)
            second->OnUpdate(dataEvent_->EventTime);
        return;
    }
    // The live countdown goes to one clock at most: to TimerLock on an opened card that has to
    // wait, to MainTimer on the active card. In the other cases MainTimer shows the event's own
    // length.
    if (timerBox) {
        if (second)
            second->Init(timer);
        if (main)
            main->OnUpdate(dataEvent_->EventTime);
    } else if (opened) {
        if (main)
            main->Init(timer);
    } else if (main) {
        main->OnUpdate(dataEvent_->EventTime);
    }
}

void EventEnterPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    factory_ = resolver.TryResolve<GameFactory>();
}

void EventEnterPanel::Init(EventService& service) {
    engine::Transform* parent = CardsParent.Get();
    if (!CardTemplate || !parent || !factory_)
        return;
    for (const auto& [type, dataEvent] : service.DataEvents()) {
        EventEnterWidget* card = factory_->CreateEventEnterWidget<EventEnterWidget>(*CardTemplate, parent);
        if (!card)
            continue;
        card->GetGameObject().SetName(engine::EnumToString(type));
        card->Init(service, *dataEvent);
        cards_.emplace_back(card);
    }
    const bool running = SaveLoadService::Storage().GeneralData->CurrentEvent != GameEventType::None;
    // While an event runs, only its card ranks first and opened and locked cards tie. With none
    // running, opened cards rank before locked ones.
    const auto key = [running](const engine::Handle<EventEnterWidget>& card) {
        const DataEvent* e = card ? card->Event() : nullptr;
        if (!e)
            return false;
        if (e->IsActive() && e->IsOpened())
            return true;
        return running ? false : e->IsOpened();
    };
    // Stability keeps tied cards in dictionary order. With A locked, B opened and C opened and no
    // event running, the result is B, C, A; with C running it is C, A, B.
    std::stable_sort(cards_.begin(), cards_.end(),
                     [&key](const auto& a, const auto& b) { return key(a) && !key(b); });
    for (size_t i = 0; i < cards_.size(); ++i) {
        if (EventEnterWidget* card = cards_[i].Get())
            card->GetGameObject().SetSiblingIndex(static_cast<int>(i));
    }
}

EventEnterButton* EventEnterPanel::FindEnterButton() const {
    if (cards_.empty() || !cards_.front())
        return nullptr;
    return cards_.front()->EnterButton.Get();
}

}  // namespace game
