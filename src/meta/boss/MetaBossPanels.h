#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/MetaBossType.h"
#include "infrastructure/factories/InjectingFactory.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class ResourceStore;
class Template;
}  // namespace engine

namespace game {

class DataMetaBoss;
class DataReward;
class MetaBossService;
class MetaUIManager;
class StaticDataService;
class UIManager;
struct ChestChanceData;

// One line of a boss reward: a chest's chance, or what a win pays.
class MetaBossRewardWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Text;

    void Init(const ChestChanceData& entry);
    void Init(const std::shared_ptr<DataReward>& reward, int difficulty);
    const std::shared_ptr<DataReward>& Reward() const { return reward_; }

private:
    std::shared_ptr<DataReward> reward_;
};

// A boss's card on the boss list: its name, difficulty and tickets, and the lock until its level
// is passed.
class MetaBossSelectWidget : public engine::Component {
public:
    static constexpr int kMaxTickets = 2;

    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> TicketText;
    engine::Handle<engine::Text> DifficultyText;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Image> Bg;
    engine::Handle<engine::Image> TicketImage;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::GameObject> BlackBox;
    engine::Handle<engine::Text> BlackBoxText;

    void Inject(const engine::Resolver& resolver) override;
    void Init(const DataMetaBoss& boss, MetaBossService& service);
    void UpdateInfo();

protected:
    void OnDisable() override;

private:
    const DataMetaBoss* boss_ = nullptr;
    std::weak_ptr<MetaBossService> service_;
    engine::ResourceStore* store_ = nullptr;
    std::unique_ptr<InjectingFactory> factory_;
    engine::Subscription updated_;
};

// The boss list: a card per boss and the "coming soon" note after them. In a boss scene it adds
// the arena's top bar, and closing it returns to the level with the arena open.
class MetaBossLevelPopup : public WindowsWithContent {
public:
    std::vector<MetaBossType> Bosses;
    const engine::Template* CardTemplate = nullptr;
    engine::Handle<engine::GameObject> ComingSoon;
    engine::Handle<engine::Transform> CardsParent;
    engine::Handle<engine::Button> CloseButton;

    const std::vector<engine::Handle<MetaBossSelectWidget>>& Widgets() const { return widgets_; }

    void Inject(const engine::Resolver& resolver) override;
    void Close() override;

protected:
    void Start() override;

private:
    std::weak_ptr<MetaBossService> service_;
    UIManager* levelUi_ = nullptr;
    std::unique_ptr<InjectingFactory> factory_;
    const StaticDataService* staticData_ = nullptr;
    std::vector<engine::Handle<MetaBossSelectWidget>> widgets_;
};

// A boss's panel: its picture, difficulty and tickets, the rewards to expect, and the challenge,
// sweep and ticket-ad buttons.
class MetaBossPanel : public WindowsWithContent {
public:
    static constexpr int kMaxTickets = 2;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> DifficultyText;
    engine::Handle<engine::Text> TicketsText;
    engine::Handle<engine::Text> NoTicketsText;
    engine::Handle<engine::Image> Picture;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> TicketImage;
    const engine::Template* RewardWidgetTemplate = nullptr;
    engine::Handle<engine::Transform> RewardParent;
    engine::Handle<engine::Button> ChallengeButton;
    engine::Handle<engine::Button> SweepButton;
    engine::Handle<ButtonWithText> TicketAdButton;

    void Inject(const engine::Resolver& resolver) override;
    using WindowBase::Init;
    void Init(const DataMetaBoss& boss, MetaBossService& service);
    void UpdateInfo();
    engine::Button* Button() const { return ChallengeButton.Get(); }

protected:
    void OnDisable() override;

private:
    const DataMetaBoss* boss_ = nullptr;
    std::weak_ptr<MetaBossService> service_;
    engine::ResourceStore* store_ = nullptr;
    std::unique_ptr<InjectingFactory> factory_;
    engine::Subscription updated_;
    bool bound_ = false;
};

// What the victory and defeat panels share: the "tap to close" pulse, and the boss list once they
// close.
class MetaBossResultPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Text> TapToClose;

    void Inject(const engine::Resolver& resolver) override;
    void Close() override;

protected:
    void BindClose();

    MetaUIManager* metaUi_ = nullptr;
    bool bound_ = false;
};

class MetaBossVictoryPanel : public MetaBossResultPanel {
public:
    engine::Handle<MetaBossRewardWidget> RewardWidget;

    using WindowBase::Init;
    void Init(const std::shared_ptr<DataReward>& reward, int difficulty);
};

class MetaBossDefeatPanel : public MetaBossResultPanel {
public:
    engine::Handle<engine::Button> ForgeButton;
    engine::Handle<engine::Button> SkillsButton;

    using WindowBase::Init;
    void Init(MetaBossService& service);
};

}  // namespace game
