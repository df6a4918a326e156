/*
 * Fills the window from one skill record and buys its levels with crystals. Init stores the
 * service and the record, wires the upgrade button and draws everything; Upgrade checks the
 * conditions, pays, raises the level, has the service refresh its displays and then redraws this
 * window. The widget handles are looked up at each use and skipped when empty.
 */
#include "level/skills/SkillsUpgradePanel.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "level/skills/DataSkill.h"
#include "level/skills/SkillUpgradeTexts.h"
#include "level/skills/SkillWidget.h"
#include "level/skills/SkillsService.h"
#include "level/wallet/WalletService.h"

namespace game {

void SkillsUpgradePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    // May stay null; Refresh then shows the button as inactive and Upgrade returns without doing
    // anything.
    _walletService = resolver.TryResolve<WalletService>();
}

void SkillsUpgradePanel::Start() {
    // The handler captures a checked handle instead of this, so a click that arrives after the
    // window is destroyed does nothing.
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<SkillsUpgradePanel>(this)] {
            if (SkillsUpgradePanel* p = self.Get())
                p->Close();
        });
}

void SkillsUpgradePanel::Init(SkillsService& service, const DataSkill& skill) {
    _skillsService = &service;
    _dataSkill = &skill;
    if (SkillWidget* widget = Widget.Get())
        widget->Init(skill, {});
    if (engine::Text* text = UpgradeDescription.Get())
        text->SetText(skill.Description());
    if (engine::Text* text = NameText.Get())
        text->SetText(engine::EnumDisplayName(skill.Type));
    if (ButtonWithText* button = UpgradeButtonHandle.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<SkillsUpgradePanel>(this)] {
            if (SkillsUpgradePanel* p = self.Get())
                p->Upgrade();
        });
    Refresh();
}

void SkillsUpgradePanel::Refresh() {
    // Until Init has stored a record there is nothing to draw.
    if (!_dataSkill)
        return;
    const DataSkill& skill = *_dataSkill;
    const std::string current = skill.FormatValue(skill.CurrentValue());
    const bool max = skill.IsMaxLevel();
    if (engine::Text* text = MainDescription.Get())
        text->SetText(SkillUpgradeTexts::Description(skill.DescriptionMain(), current));
    if (engine::Text* text = UpgradeValueText.Get())
        text->SetText(SkillUpgradeTexts::Values(current, skill.FormatValue(skill.NextValue()), max));
    const int price = skill.NextLevelPrice();
    if (ButtonWithText* button = UpgradeButtonHandle.Get(); button && button->TextMesh())
        button->TextMesh()->SetText(SkillUpgradeTexts::Price(price));
    // The limit is inclusive: at a price of 50, 50 crystals are enough and 49 are not. Upgrade
    // applies the same limit.
    const bool affordable = _walletService && _walletService->CurrentCrystal() >= price;
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(affordable ? ButtonStateType::Active : ButtonStateType::Inactive);
    if (engine::GameObject* bottom = Bottom.Get())
        bottom->SetActive(!max);
    if (SkillWidget* widget = Widget.Get())
        widget->Refresh();
}

void SkillsUpgradePanel::Upgrade() {
    if (!_dataSkill || !_walletService || !_skillsService || !_dataSkill->IsUnlocked() ||
        _dataSkill->IsMaxLevel())
        return;
    // Held in a local so that the check, the warning and the deduction all use one amount,
    // whatever the level change does to the price.
    const int price = _dataSkill->NextLevelPrice();
    if (_walletService->CurrentCrystal() < price) {
        engine::Console::LogWarning("SkillsUpgradePanel: the next level of " +
                                    engine::EnumToString(_dataSkill->Type) + " costs " +
                                    std::to_string(price) + " crystals");
        return;
    }
    _walletService->SetCurrentCrystal(_walletService->CurrentCrystal() - price);
    _dataSkill->Upgrade();
    // Called only after both the wallet and the level have changed, so the displays read the new
    // state.
    _skillsService->UpdateInfo();
    // UpdateInfo reaches registered displays only, and this window does not register itself, so it
    // redraws separately.
    Refresh();
}

}  // namespace game
