#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "progression/events/EventRewardsWidget.h"

namespace adapters {
class IHaptics;
}

namespace game {

class DataEvent;
class EventService;
class GameFactory;

// Goes into the card's event from the main world, back to the main-game level from an event world.
class EventEnterButton : public engine::Component {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Text> Label;

    void Inject(const engine::Resolver& resolver) override;
    void Init(const DataEvent* dataEvent);
    void ChangeLevel();

private:
    EventService* service_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
    const DataEvent* dataEvent_ = nullptr;
    bool bound_ = false;
};

// One event of the entry panel: opened, locked or running, its length or the running event's
// countdown, its rewards, its difficulty and its enter button.
class EventEnterWidget : public engine::Component {
public:
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::GameObject> ActiveMarker;
    engine::Handle<engine::GameObject> LockBox;
    engine::Handle<engine::Text> LockText;
    engine::Handle<engine::GameObject> TimerBox;
    engine::Handle<UITimer> TimerLock;
    engine::Handle<UITimer> MainTimer;
    engine::Handle<EventRewardsWidget> Rewards;
    engine::Handle<EventInfoWidget> Info;
    engine::Handle<EventEnterButton> EnterButton;

    void Init(EventService& service, const DataEvent& dataEvent);
    void Refresh();
    const DataEvent* Event() const { return dataEvent_; }
    game::ReverseTimer* Timer() const { return timer_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();

    const DataEvent* dataEvent_ = nullptr;
    engine::Handle<game::ReverseTimer> timer_;
    engine::Subscription completed_;
};

// The list of events to enter, the running one first, then the opened ones, then the locked ones.
class EventEnterPanel : public WindowsWithContent {
public:
    const engine::Template* CardTemplate = nullptr;
    engine::Handle<engine::Transform> CardsParent;

    void Inject(const engine::Resolver& resolver) override;
    using WindowBase::Init;
    void Init(EventService& service);
    // The first card's enter button.
    EventEnterButton* FindEnterButton() const;
    const std::vector<engine::Handle<EventEnterWidget>>& Cards() const { return cards_; }

private:
    GameFactory* factory_ = nullptr;
    std::vector<engine::Handle<EventEnterWidget>> cards_;
};

}  // namespace game
