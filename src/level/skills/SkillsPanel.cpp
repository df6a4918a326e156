/*
 * Lists the skills as cards and sells the next locked one for crystals. Start builds the cards in
 * the service's order, wires the buttons and subscribes to crystal changes; from then on Refresh
 * derives the whole display from the saved skills and the wallet. NextLocked decides which skill
 * both Refresh and Unlock work on, so the price shown and the skill bought agree.
 */
#include "level/skills/SkillsPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "level/skills/DataSkill.h"
#include "level/skills/SkillWidget.h"
#include "level/skills/SkillsService.h"
#include "level/wallet/WalletService.h"

namespace game {

void SkillsPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _skillsService = resolver.TryResolve<SkillsService>();
    _walletService = resolver.TryResolve<WalletService>();
    factory_ = InjectingFactory::From(resolver);
}

void SkillsPanel::Start() {
    engine::Transform* container = Container.Get();
    if (!_skillsService || !_walletService || !container || !WidgetTemplate || !factory_) {
        engine::Console::LogError("SkillsPanel: the window lacks its services or its card template");
        return;
    }
    // The order of the cards is also the order of unlocking, because NextLocked takes the first
    // locked card.
    for (const DataSkill* skill : _skillsService->DataSkills()) {
        SkillWidget* widget = factory_->CreateFromTemplate<SkillWidget>(*WidgetTemplate, container);
        if (!widget)
            return;
        widget->GetGameObject().SetName("Skill_" + engine::EnumToString(skill->Type));
        // The action captures the service and the skill by pointer, so both must outlive the card.
        // The card runs it just for an unlocked skill.
        widget->Init(*skill, [service = _skillsService, skill] { service->CreateWindow(*skill); });
        _skillWidgets.emplace_back(widget);
    }
    if (ButtonWithText* unlock = UnlockButtonHandle.Get())
        AudioExtensions::ClickWithSound(*unlock, [self = engine::Handle<SkillsPanel>(this)] {
            if (SkillsPanel* p = self.Get())
                p->Unlock();
        });
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<SkillsPanel>(this)] {
            if (SkillsPanel* p = self.Get())
                p->Close();
        });
    // Subscribed after the cards exist, so a change finds them ready; the direct call below fills
    // in the first display.
    crystalChanged_ = _walletService->CrystalChanged().Subscribe([this](int) { Refresh(); });
    Refresh();
}

void SkillsPanel::OnDisable() {
    // The callback holds a raw this, so the subscription must end before the panel goes away.
    crystalChanged_ = {};
    WindowsWithContent::OnDisable();
}

// With the first skill unlocked and the second and third locked, the second is returned. Null
// means that no card has a locked skill.
const DataSkill* SkillsPanel::NextLocked() const {
    for (const auto& card : _skillWidgets) {
        const SkillWidget* widget = card.Get();
        if (widget && widget->DataSkill() && !widget->DataSkill()->IsUnlocked())
            return widget->DataSkill();
    }
    return nullptr;
}

void SkillsPanel::Refresh() {
    const DataSkill* next = NextLocked();
    const DataSkill* shown = next;
    // With nothing left to unlock, the price text falls back to the last card's skill, while the
    // bottom part is hidden further down.
    if (!shown && !_skillWidgets.empty() && _skillWidgets.back().Get())
        shown = _skillWidgets.back().Get()->DataSkill();
    if (ButtonWithText* unlock = UnlockButtonHandle.Get(); unlock && unlock->TextMesh() && shown) {
        const int price = shown->Price();
        unlock->TextMesh()->SetText(*GameProperties::CurrencyText().Find(CurrencyType::Crystal) +
                                    (price <= 0 ? std::string("Free") : std::to_string(price)));
    }
    // A balance equal to the price is enough: 50 crystals buy a skill that costs 50.
    const bool affordable = next && _walletService && _walletService->CurrentCrystal() >= next->Price();
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(affordable ? ButtonStateType::Active : ButtonStateType::Inactive);
    if (engine::GameObject* bottom = Bottom.Get())
        bottom->SetActive(next != nullptr);
    for (const auto& card : _skillWidgets) {
        if (SkillWidget* widget = card.Get())
            widget->Refresh();
    }
}

// Checks the balance again rather than relying on the button's state. A price of 0 or less passes
// with a balance of 0, and the charge is held at 0 or more, so a negative price never adds
// crystals.
void SkillsPanel::Unlock() {
    const DataSkill* next = NextLocked();
    if (!next || !_walletService || !_skillsService)
        return;
    const int price = next->Price();
    if (_walletService->CurrentCrystal() < price) {
        engine::Console::LogWarning("SkillsPanel: " + engine::EnumToString(next->Type) + " costs " +
                                    std::to_string(price) + " crystals; it stays locked");
        return;
    }
    // The skill is unlocked before the crystals are taken, so a Refresh set off by the crystal
    // change already sees it as unlocked and offers the next one.
    next->Unlock();
    _skillsService->UpdateInfo();
    // Also when free: the crystal displays refresh.
    _walletService->SetCurrentCrystal(_walletService->CurrentCrystal() - std::max(price, 0));
}

}  // namespace game
