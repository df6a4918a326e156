/*
 * Draws the skill's card from the service's state and binds its main button to the action that
 * fits the phase. Init stores the service and makes the first draw; after that each UpdateInfo
 * redraws the whole card and ends up in SetState for the button. Clicks go to the service, whose
 * changes come back as another UpdateInfo. The card's parts are reached through handles tested
 * before use, so a card lacking some of them still draws the rest.
 */
#include "level/favorite/ActiveSkillWidget.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Text.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/countdown/UIMinAndSecTimer.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/workshops/DataWorkshop.h"

namespace game {

void ActiveSkillWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void ActiveSkillWidget::Init(ActiveSkillService& service) {
    _activeSkillService = &service;
    // Bound here and not in UpdateInfo, which runs again and again and would pile up listeners on
    // this button; SetState only switches whether it can be pressed.
    if (engine::Button* product = ProductButton.Get())
        AudioExtensions::ClickWithSound(*product, [self = engine::Handle<ActiveSkillWidget>(this)] {
            if (ActiveSkillWidget* w = self.Get(); w && w->_activeSkillService)
                w->_activeSkillService->CreateFavoriteProductPanel();
        });
    UpdateInfo();
}

void ActiveSkillWidget::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

void ActiveSkillWidget::UpdateInfo() {
    if (!_activeSkillService)
        return;
    ActiveSkillService& service = *_activeSkillService;
    const FavoriteProductPersistentData& data = service.Data();
    const bool chosen = data.WorkshopType != WorkshopType::None;
    SwitchSpritesWithIcon* frame = FrameSwitchSprite.Get();
    SwitchSpritesWithIcon* skill = SkillIconSwitchSprite.Get();
    UIMinAndSecTimer* timer = Timer.Get();
    // The card first gets a neutral look, with the cross shown and the product hidden, and the
    // branches below change just what their phase needs. A part left out of this reset would keep
    // the look of the phase before.
    if (frame)
        frame->Switch(false, false);
    if (skill)
        skill->Switch(false, true);
    Show(ActiveIcon, false);
    if (timer) {
        // Idle, the text is the activation's length: a countdown ending now must not empty it after.
        if (ReverseTimer* countdown = service.ReverseTimer())
            timer->Init(countdown);
        else
            timer->Close();
        timer->ChangeColor(false);
    }
    Show(Cross, true);
    if (engine::Image* icon = ProductIcon.Get())
        icon->GetGameObject().SetActive(false);

    const ActiveSkillService::Phase phase = service.CurrentPhase();
    if (phase == ActiveSkillService::Phase::Cooldown) {
        if (frame)
            frame->Switch(false, true);
        // The product icon stays hidden during the cooldown, and the button gets neither a new
        // text nor an action.
        SetState(ButtonStateType::Inactive);
    } else if (phase == ActiveSkillService::Phase::Active && chosen) {
        // An active phase with no product saved doesn't come here but falls to the last branch,
        // which offers the selection.
        if (skill)
            skill->Switch(true, true);
        if (frame)
            frame->Switch(true, false);
        if (engine::Image* icon = ProductIcon.Get())
            icon->GetGameObject().SetActive(true);
        Show(ActiveIcon, true);
        Show(Cross, false);
        SetState(ButtonStateType::Stop);
        if (timer)
            timer->ChangeColor(true);
    } else {
        // Whole minutes, rounded down: 60 and 90 seconds both show 1m, 120 seconds show 2m.
        if (timer && timer->TimerText.Get())
            timer->TimerText.Get()->SetText(
                fmt::format("{0}m", static_cast<int>(std::floor(service.Time() / 60.0f))));
        // A chosen product waits for Start, and the product button can still open the chooser to
        // change it.
        if (chosen) {
            SetState(ButtonStateType::Start);
            if (engine::Image* icon = ProductIcon.Get())
                icon->GetGameObject().SetActive(true);
            Show(Cross, false);
        } else {
            SetState(ButtonStateType::Active);
        }
    }
    // The sprite is set in every phase, even while the icon is hidden; with no product or no store
    // it is set to null.
    if (engine::Image* icon = ProductIcon.Get()) {
        const DataWorkshop* workshop = service.GetDataWorkshop();
        icon->SetSprite(workshop && store_ ? store_->FindSprite(workshop->Icon()) : nullptr);
    }
}

void ActiveSkillWidget::SetState(ButtonStateType state) {
    state_ = state;
    ButtonWithText* button = Button.Get();
    // SetState runs at each redraw, so the previous action must go first, or one click would run
    // several.
    if (button)
        button->RemoveAllClickListeners();
    if (engine::Button* product = ProductButton.Get())
        product->SetInteractable(false);
    std::function<void(ActiveSkillService&)> action;
    const char* text = nullptr;
    switch (state) {
        case ButtonStateType::Start:
            text = "Start";
            action = [](ActiveSkillService& s) { s.StartTimer(); };
            break;
        case ButtonStateType::Stop:
            text = "Stop";
            action = [](ActiveSkillService& s) { s.StopTimer(); };
            break;
        case ButtonStateType::Active:
            text = "Select";
            action = [](ActiveSkillService& s) { s.CreateFavoriteProductPanel(); };
            break;
        // Inactive, used in the cooldown, leaves the action empty, so no click is bound and the
        // label keeps its last text.
        default:
            break;
    }
    // The product button opens the chooser only before a start; a running activation or a cooldown
    // locks it.
    if (state == ButtonStateType::Start || state == ButtonStateType::Active) {
        if (engine::Button* product = ProductButton.Get())
            product->SetInteractable(true);
    }
    if (button && text && button->TextMesh())
        button->TextMesh()->SetText(text);
    // The action is captured by copy, as the local one ends with this call. The handle gives null
    // once the card is destroyed, so a late click does nothing.
    if (button && action)
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<ActiveSkillWidget>(this), action] {
            if (ActiveSkillWidget* w = self.Get(); w && w->_activeSkillService)
                action(*w->_activeSkillService);
        });
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(state);
}

}  // namespace game
