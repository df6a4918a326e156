/*
 * Shows the level's before and after pictures and lets the player win once
 * BattleService::CheckBoss reports the boss dead. Inject collects the services, OnEnable listens
 * for kills, Start fills the widgets and hooks up the buttons, and Refresh sets the button from
 * CheckBoss. Each service pointer may be null and is tested before use.
 */
#include "level/battle/BattleRenovatePanel.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/GameWinState.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "level/battle/BattleService.h"

namespace game {

void BattleRenovatePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _battleService = resolver.TryResolve<BattleService>();
    _dataScene = resolver.TryResolve<DataScene>();
    _gameStateMachine = resolver.TryResolve<GameStateMachine>();
}

// Kills that come before Start has run are skipped here, because Start ends with a Refresh of its
// own.
void BattleRenovatePanel::OnEnable() {
    WindowsWithContent::OnEnable();
    if (_battleService)
        enemyKilled_ = _battleService->EnemyKilled().Subscribe([this](Enemy&) {
            if (started_)
                Refresh();
        });
}

void BattleRenovatePanel::OnDisable() {
    // The callback captures this, so the subscription must not outlive the enabled state.
    enemyKilled_.Reset();
    WindowsWithContent::OnDisable();
}

void BattleRenovatePanel::Start() {
    const DataRenovate* record = _dataScene ? _dataScene->DataRenovate.get() : nullptr;
    if (!record)
        engine::Console::LogError("BattleRenovatePanel: the level has no renovation record");
    // Without a record the panel still opens; both images then get a null sprite.
    if (engine::Image* before = Before.Get())
        before->SetSprite(record ? record->BeforeSprite : nullptr);
    if (engine::Image* after = After.Get())
        after->SetSprite(record ? record->AfterSprite : nullptr);
    if (engine::Text* task = LevelTaskText.Get())
        task->SetText(kTaskText);
    // The click callbacks hold a handle instead of this, so a click that arrives after the panel
    // is gone finds null and does nothing.
    const auto self = engine::Handle<BattleRenovatePanel>(this);
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self] {
            if (BattleRenovatePanel* p = self.Get())
                p->Close();
        });
    if (ButtonWithText* renovate = RenovateButton.Get())
        AudioExtensions::ClickWithSound(*renovate, [self] {
            if (BattleRenovatePanel* p = self.Get())
                p->Renovate();
        });
    started_ = true;
    Refresh();
}

void BattleRenovatePanel::Refresh() {
    // A missing battle service counts as a living boss: the text turns red and the button cannot
    // be pressed.
    const bool ok = _battleService && _battleService->CheckBoss();
    if (ButtonWithText* button = RenovateButton.Get()) {
        if (engine::Text* text = button->TextMesh()) {
            text->SetText(kButtonText);
            text->SetColor(ok ? engine::Color::White() : engine::Color{1, 0, 0, 1});
        }
        button->SetInteractable(ok);
    }
    if (SwitchSpritesWithIcon* sprites = SwitchSprites.Get())
        sprites->Switch(ok, true);
}

void BattleRenovatePanel::Renovate() {
    // The button follows the boss; a stale tap still cannot win a level whose boss lives.
    if (!_battleService || !_battleService->CheckBoss()) {
        engine::Console::LogWarning("BattleRenovatePanel: the boss still lives; the level goes on");
        return;
    }
    if (_gameStateMachine)
        _gameStateMachine->Enter<GameWinState>();
}

}  // namespace game
