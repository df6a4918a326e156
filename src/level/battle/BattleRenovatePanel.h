#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class BattleService;
class ButtonWithText;
class GameStateMachine;
class SwitchSpritesWithIcon;
struct DataScene;

// The battle level's renovate window: the level is won through it once the boss is dead, with no
// price. Its button follows every kill while it is open.
class BattleRenovatePanel : public WindowsWithContent {
public:
    static constexpr const char* kTaskText = "Kill Boss!";
    static constexpr const char* kButtonText = "Upgrade";

    engine::Handle<engine::Image> Before;
    engine::Handle<engine::Image> After;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<ButtonWithText> RenovateButton;
    engine::Handle<SwitchSpritesWithIcon> SwitchSprites;
    engine::Handle<engine::Text> LevelTaskText;

    void Inject(const engine::Resolver& resolver) override;

    // Wins the level; nothing while the boss lives.
    void Renovate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    BattleService* _battleService = nullptr;
    const DataScene* _dataScene = nullptr;
    GameStateMachine* _gameStateMachine = nullptr;
    bool started_ = false;
    engine::Subscription enemyKilled_;
};

}  // namespace game
