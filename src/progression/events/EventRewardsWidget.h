#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace adapters {
class IHaptics;
}

namespace engine {
class Context;
class RectTransform;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class DataEvent;
class DataReward;
class EventService;
class UIManager;

// One reward kind of an event card with the event's total of it; a chest kind opens the chest's
// information window.
class EventEnterRewardWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> CountText;
    engine::Handle<engine::Button> Button;

    void Inject(const engine::Resolver& resolver) override;
    void Init(UIManager* uiManager, const std::shared_ptr<DataReward>& reward, double count);

private:
    void ShowChest();

    adapters::IHaptics* haptics_ = nullptr;
    UIManager* uiManager_ = nullptr;
    std::shared_ptr<DataReward> reward_;
};

// The strip of an event card's reward kinds, gold left out.
class EventRewardsWidget : public engine::Component {
public:
    const engine::Template* RewardTemplate = nullptr;
    engine::Handle<engine::Transform> Parent;

    void Inject(const engine::Resolver& resolver) override;
    void Init(const DataEvent& dataEvent);

private:
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    UIManager* uiManager_ = nullptr;
};

// How hard the event is for the player's total profit: an arrow over easy, medium or hard.
class EventInfoWidget : public engine::Component {
public:
    engine::Handle<engine::Text> ProfitText;
    engine::Handle<engine::Transform> Arrow;
    // Easy, medium, hard.
    std::vector<engine::Handle<engine::Transform>> ArrowTargets;
    engine::Handle<engine::GameObject> ExtraInfo;
    engine::Handle<engine::Text> ExtraText;

    void Init(const EventService& service, const DataEvent& dataEvent);
    // 0 easy, 1 medium, 2 hard.
    static int Difficulty(double profit, const DataEvent& dataEvent);
    int Shown() const { return difficulty_; }

private:
    int difficulty_ = -1;
};

}  // namespace game
