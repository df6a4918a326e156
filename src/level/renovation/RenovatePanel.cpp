/*
 * Fills the renovate window in Start and then keeps its button in step with the wallet. OnEnable
 * subscribes to money changes and OnDisable drops the subscription, while Start sets the pictures,
 * level numbers, requirement lines and rewards. Whether the requirements are complete is read
 * once, in Start; Refresh compares the gold with the price at each money change. A press goes
 * through Renovate, which asks the service again before it enters the win state.
 */
#include "level/renovation/RenovatePanel.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/GameWinState.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "progression/renovation/LevelTaskWidget.h"
#include "progression/chests/DataChest.h"
#include "progression/renovation/MainTask.h"
#include "level/renovation/RenovationService.h"
#include "level/wallet/WalletService.h"

namespace game {

namespace {

// Acts on the text's parent, so anything else under that parent is shown or hidden with it. A null
// text, or one without a parent, is passed over.
void SetParentActive(engine::Text* text, bool active) {
    if (!text)
        return;
    if (engine::Transform* parent = text->GetTransform().Parent())
        parent->GetGameObject().SetActive(active);
}

}  // namespace

void RenovatePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _dataScene = resolver.TryResolve<DataScene>();
    _walletService = resolver.TryResolve<WalletService>();
    _renovationService = resolver.TryResolve<RenovationService>();
    _gameStateMachine = resolver.TryResolve<GameStateMachine>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void RenovatePanel::OnEnable() {
    WindowsWithContent::OnEnable();
    if (_walletService)
        moneyChanged_ = _walletService->MoneyChanged().Subscribe([this](double money) {
            // Money changes are ignored until Start has run, because _isAllComplete is not known
            // before that. Start then refreshes with the current amount, so no earlier change is
            // lost.
            if (started_)
                Refresh(money);
        });
}

void RenovatePanel::OnDisable() {
    moneyChanged_ = {};
    WindowsWithContent::OnDisable();
}

void RenovatePanel::Start() {
    const DataRenovate* record = _dataScene ? _dataScene->DataRenovate.get() : nullptr;
    // A missing record does not stop the window: both pictures get a null sprite, no requirement
    // lines are made, and the close button still works.
    if (!record)
        engine::Console::LogError("RenovatePanel: the level has no renovation record");
    if (engine::Image* before = Before.Get())
        before->SetSprite(record ? record->BeforeSprite : nullptr);
    if (engine::Image* after = After.Get())
        after->SetSprite(record ? record->AfterSprite : nullptr);
    ShowLevelNumbers();
    CreateTaskLines();
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<RenovatePanel>(this)] {
            if (RenovatePanel* p = self.Get())
                p->Close();
        });
    if (ButtonWithText* renovate = RenovateButtonHandle.Get())
        AudioExtensions::ClickWithSound(*renovate, [self = engine::Handle<RenovatePanel>(this)] {
            if (RenovatePanel* p = self.Get())
                p->Renovate();
        });
    // Has to come before Refresh, which uses the flag for the label, the button state and the
    // reward line. Nothing updates it later, so a requirement met while the window is open does
    // not change the button.
    _isAllComplete = _renovationService && _renovationService->IsAllComplete();
    started_ = true;
    Refresh(_walletService ? _walletService->CurrentMoney() : 0);
    ShowRewards();
}

void RenovatePanel::ShowLevelNumbers() {
    // Only a level outside events shows numbers. The return also keeps null scene data from the
    // record lookup below.
    if (!_dataScene || _dataScene->EventType != GameEventType::None) {
        SetParentActive(BeforeLevelText.Get(), false);
        SetParentActive(AfterLevelText.Get(), false);
        return;
    }
    if (engine::Text* before = BeforeLevelText.Get())
        before->SetText(fmt::format("{0} lvl.", GameExtensions::GetCurrentLevelIndex()));
    const DataRenovate* record = _dataScene->DataRenovate.get();
    // Without a record there is no next level to name, so the text keeps what it had.
    if (engine::Text* after = AfterLevelText.Get(); after && record)
        after->SetText(fmt::format(
            "{0} lvl.", GameExtensions::GetLevelIndex(record->NextLevelLocationType, record->NextLevelType)));
}

void RenovatePanel::CreateTaskLines() {
    const DataRenovate* record = _dataScene ? _dataScene->DataRenovate.get() : nullptr;
    engine::Transform* content = TaskContent.Get();
    if (!record || !content || !TaskTemplate || !instantiator_ || !context_)
        return;
    for (const auto& task : record->Tasks) {
        engine::GameObject* line =
            instantiator_->Instantiate(*TaskTemplate, *context_, &content->GetGameObject());
        LevelTaskWidget* widget = line ? line->GetComponent<LevelTaskWidget>() : nullptr;
        // Each line comes from the same template, so one without the widget ends the loop with a
        // single log entry instead of one per requirement.
        if (!widget) {
            engine::Console::LogError("RenovatePanel: the requirement line template has no LevelTaskWidget");
            return;
        }
        widget->Init(*task);
    }
}

// With a price of 500, open requirements give "Upgrade" and Inactive whatever the gold. Once they
// are complete, 500 gold gives Active and 499 gives Stop, and the label shows the price in both
// cases.
void RenovatePanel::Refresh(double money) {
    const double price = _dataScene && _dataScene->DataRenovate ? _dataScene->DataRenovate->Price : 0;
    std::string label = "Upgrade";
    if (_isAllComplete) {
        // A price of 0 or less reads "Free"; this also covers a level without a record, whose
        // price counts as 0.
        label = price <= 0 ? std::string("Free")
                           : *GameProperties::CurrencyText().Find(CurrencyType::Gold) +
                                 WalletService::ConvertMoney(price);
        if (engine::Text* reward = RewardText.Get())
            reward->SetColor(engine::Color::White());
    }
    if (ButtonWithText* button = RenovateButtonHandle.Get(); button && button->TextMesh())
        button->TextMesh()->SetText(label);
    state_ = !_isAllComplete  ? ButtonStateType::Inactive
             : money >= price ? ButtonStateType::Active
                              : ButtonStateType::Stop;
    if (ButtonStateSwitcher* switcher = ButtonState.Get())
        switcher->Switch(state_);
    if (engine::GameObject* line = RewardLine.Get())
        line->SetActive(_isAllComplete);
}

void RenovatePanel::ShowRewards() {
    engine::Text* text = RewardText.Get();
    if (!text || !_dataScene)
        return;
    const auto& chests = _dataScene->DataItemsRewards;
    if (chests.empty()) {
        SetParentActive(text, false);
        return;
    }
    // The icon number is the first chest's type, or 0 when that entry is null; the other chests
    // only add to the count. Three chests whose first has type 2 read "Rewards <sprite=2> x3".
    const int first = chests.front() ? static_cast<int>(chests.front()->ChestType) : 0;
    text->SetText(chests.size() == 1 ? fmt::format("Reward <sprite={0}>", first)
                                     : fmt::format("Rewards <sprite={0}> x{1}", first, chests.size()));
}

void RenovatePanel::Renovate() {
    // Neither state_ nor the stored _isAllComplete is used here: the service's answer at the
    // moment of the press decides, and a refusal leaves the window open.
    if (!_renovationService || !_renovationService->CanRenovation()) {
        engine::Console::LogWarning("RenovatePanel: the renovation is not possible yet; the level goes on");
        return;
    }
    if (_gameStateMachine)
        _gameStateMachine->Enter<GameWinState>();
}

}  // namespace game
