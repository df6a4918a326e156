#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ButtonStateType.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class ButtonStateSwitcher;
class ButtonWithText;
class GameStateMachine;
class RenovationService;
class WalletService;
struct DataScene;

// The renovate window: the shop before and after, the level numbers, one line per requirement,
// the renovate button that follows the gold while the window is open, and the reward line.
class RenovatePanel : public WindowsWithContent {
public:
    engine::Handle<engine::Image> Before;
    engine::Handle<engine::Image> After;
    engine::Handle<engine::Text> BeforeLevelText;
    engine::Handle<engine::Text> AfterLevelText;
    engine::Handle<engine::Transform> TaskContent;
    // Owned by the resources, which outlive every scene.
    const engine::Template* TaskTemplate = nullptr;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<ButtonWithText> RenovateButtonHandle;
    engine::Handle<ButtonStateSwitcher> ButtonState;
    engine::Handle<engine::Text> RewardText;
    engine::Handle<engine::GameObject> RewardLine;

    void Inject(const engine::Resolver& resolver) override;

    // For the guide.
    ButtonWithText* RenovateButton() const { return RenovateButtonHandle.Get(); }
    ButtonStateType CurrentState() const { return state_; }
    // Re-checks the renovation first: a wrongly authored button state cannot win the level.
    void Renovate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLevelNumbers();
    void CreateTaskLines();
    void Refresh(double money);
    void ShowRewards();

    const DataScene* _dataScene = nullptr;
    WalletService* _walletService = nullptr;
    RenovationService* _renovationService = nullptr;
    GameStateMachine* _gameStateMachine = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    bool _isAllComplete = false;
    bool started_ = false;
    ButtonStateType state_ = ButtonStateType::None;
    engine::Subscription moneyChanged_;
};

}  // namespace game
