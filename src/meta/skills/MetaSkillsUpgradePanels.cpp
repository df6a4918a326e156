/*
 * Drives the upgrade windows, from a tap to the new values on screen. The service creates a window
 * and calls Init, which binds the skill and fills the texts; a tap leads to Upgrade, which pays,
 * raises the level, tells the service and redraws. UpdateInfo is virtual, so the base's Init and
 * Upgrade also refresh the fields of the derived windows, whose overrides run the base part first.
 */
#include "meta/skills/MetaSkillsUpgradePanels.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/skills/SkillUpgradeTexts.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/forge/ForgePanelWidget.h"
#include "meta/forge/MetaForgeService.h"
#include "meta/skills/MetaDataSkill.h"
#include "meta/skills/MetaSkillWidget.h"
#include "meta/skills/MetaSkillsService.h"

namespace game {

void MetaSkillsUpgradePanelBase::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _walletService = resolver.TryResolve<WalletService>();
}

void MetaSkillsUpgradePanelBase::Start() {
    CloseOnTap(CloseButton, *this);
}

void MetaSkillsUpgradePanelBase::Init(MetaSkillsService& service, const MetaDataSkill& skill) {
    _skillsService = service.WeakSelf();
    _dataSkill = &skill;
    // The empty action leaves the card in this window without a tap handler.
    if (MetaSkillWidget* widget = Widget.Get())
        widget->Init(skill, {});
    if (engine::Text* text = NameText.Get())
        text->SetText(engine::EnumDisplayName(skill.Type));
    // The click handler holds a handle to the panel instead of a bare pointer, so a tap after the
    // panel is destroyed finds null and does nothing.
    if (ButtonWithText* button = UpgradeButtonHandle.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<MetaSkillsUpgradePanelBase>(this)] {
            if (MetaSkillsUpgradePanelBase* p = self.Get())
                p->Upgrade();
        });
    // Comes after the binding above, as UpdateInfo returns early until _dataSkill is set.
    UpdateInfo();
}

void MetaSkillsUpgradePanelBase::UpdateInfo() {
    if (!_dataSkill)
        return;
    const MetaDataSkill& skill = *_dataSkill;
    if (engine::Text* text = MainDescription.Get())
        text->SetText(SkillUpgradeTexts::Description(skill.DescriptionMain(), skill.FormatValue(skill.CurrentValue())));
    const int price = skill.NextLevelPrice();
    if (ButtonWithText* button = UpgradeButtonHandle.Get(); button && button->TextMesh())
        button->TextMesh()->SetText(SkillUpgradeTexts::Price(price));
    // Without a wallet the button shows as inactive. Crystals equal to the price are enough.
    const bool affordable = _walletService && _walletService->CurrentCrystal() >= price;
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(affordable ? ButtonStateType::Active : ButtonStateType::Inactive);
    if (engine::GameObject* bottom = Bottom.Get())
        bottom->SetActive(!skill.IsMaxLevel());
    if (MetaSkillWidget* widget = Widget.Get())
        widget->Refresh();
}

bool MetaSkillsUpgradePanelBase::Upgrade() {
    // The lock only tells that the service still exists: the shared pointer owns the service's
    // lifetime marker, not the service itself.
    const auto service = _skillsService.lock();
    if (!_dataSkill || !_walletService || !service)
        return false;
    const int price = _dataSkill->NextLevelPrice();
    // Checked here too, as Upgrade is public and can be called whatever state the button shows.
    if (_dataSkill->IsMaxLevel() || _walletService->CurrentCrystal() < price) {
        engine::Console::LogWarning("MetaSkillsUpgradePanel: " + engine::EnumToString(_dataSkill->Type) +
                                    " is at its maximum level or its next level costs more than the crystals");
        return false;
    }
    // The price was read before the level rises, so the amount checked is the amount taken: 50
    // crystals at a price of 30 leave 20.
    _walletService->SetCurrentCrystal(_walletService->CurrentCrystal() - price);
    // The hard-currency-spent and skill-upgraded analytics join here with the game analytics.
    _dataSkill->Upgrade();
    service->UpdateInfo();
    // This window doesn't register with the service, so it has to refresh itself.
    UpdateInfo();
    return true;
}

void MetaSkillsUpgradePanel::Init(MetaSkillsService& service, const MetaDataSkill& skill) {
    if (engine::Text* text = UpgradeDescription.Get())
        text->SetText(skill.Description());
    MetaSkillsUpgradePanelBase::Init(service, skill);
}

void MetaSkillsUpgradePanel::UpdateInfo() {
    MetaSkillsUpgradePanelBase::UpdateInfo();
    if (!_dataSkill)
        return;
    const MetaDataSkill& skill = *_dataSkill;
    const std::string current = skill.FormatValue(skill.CurrentValue());
    if (engine::Text* text = UpgradeValueText.Get())
        text->SetText(SkillUpgradeTexts::Values(current, skill.FormatValue(skill.NextValue()), skill.IsMaxLevel()));
}

void MetaSkillForgeUpgradePanel::Inject(const engine::Resolver& resolver) {
    MetaSkillsUpgradePanelBase::Inject(resolver);
    if (auto* forge = resolver.TryResolve<MetaForgeService>())
        _forgeService = forge->WeakSelf();
}

void MetaSkillForgeUpgradePanel::UpdateInfo() {
    MetaSkillsUpgradePanelBase::UpdateInfo();
    const auto forge = _forgeService.lock();
    if (!forge)
        return;
    const DataForgeContainer& current = forge->Data().CurrentContainer();
    const DataForgeContainer& next = forge->Data().NextContainer();
    // Widget i shows row i of both tables. With 6 widgets and 4 rows the last two keep what they
    // showed, and rows beyond the widgets are not shown.
    for (size_t i = 0; i < ForgeSkillWidgets.size(); ++i) {
        UpgradeForgeSkillWidget* widget = ForgeSkillWidgets[i].Get();
        if (!widget)
            continue;
        if (i < current.RarityInfos.size())
            widget->Init(current.RarityInfos[i]);
        if (i < next.RarityInfos.size())
            widget->SetNext(next.RarityInfos[i]);
    }
}

}  // namespace game
