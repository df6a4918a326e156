/*
 * Connects the forge window to the forge, the wallet and the skills service. Inject stores the
 * services, Start binds the buttons and subscribes, and OnDisable undoes the subscriptions.
 * Changes in ingots or in the forging state lead to Refresh, which redraws the button and the
 * ingot count, while skill updates lead to UpdateInfo, which redraws the chances. The window holds
 * no forging state of its own and asks the service each time.
 */
#include "meta/forge/MetaForgePanel.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/forge/ForgePanelWidget.h"
#include "meta/forge/MetaForgeService.h"
#include "meta/skills/MetaSkillsService.h"

namespace game {

void MetaForgePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    // The forge and the skills are kept as weak pointers and locked at each use, so a window that
    // outlives them does nothing instead of reaching a destroyed service.
    if (auto* forge = resolver.TryResolve<MetaForgeService>())
        _service = forge->WeakSelf();
    if (auto* skills = resolver.TryResolve<MetaSkillsService>())
        skillsService_ = skills->WeakSelf();
    _walletService = resolver.TryResolve<WalletService>();
}

void MetaForgePanel::Start() {
    // Bound before the services are checked, so the window can still be closed when one of them is
    // missing.
    CloseOnTap(CloseButton, *this);
    const auto forge = _service.lock();
    if (!forge || !_walletService) {
        engine::Console::LogError("MetaForgePanel: the window lacks the forge or the wallet");
        return;
    }
    if (ButtonWithText* make = MakeButtonHandle.Get())
        AudioExtensions::ClickWithSound(*make, [self = engine::Handle<MetaForgePanel>(this)] {
            if (MetaForgePanel* p = self.Get())
                p->Make();
        });
    if (engine::Button* upgrade = UpgradeButton.Get())
        AudioExtensions::ClickWithSound(*upgrade, [self = engine::Handle<MetaForgePanel>(this)] {
            MetaForgePanel* p = self.Get();
            if (auto service = p ? p->_service.lock() : nullptr)
                service->Upgrade();
        });
    // These callbacks capture the bare this pointer, so the subscriptions must not outlive the
    // window; OnDisable resets them.
    ingotsChanged_ = _walletService->IngotsChanged().Subscribe([this](int) { Refresh(); });
    makingChanged_ = forge->MakingChanged().Subscribe([this](bool) { Refresh(); });
    // Registers the window as an IUpdateInfo; it needs the matching removal in OnDisable.
    if (auto skills = skillsService_.lock())
        skills->AddUpdateComponent(*this);
    // The events report only later changes, so the first state has to be drawn by hand.
    Refresh();
    UpdateInfo();
}

void MetaForgePanel::OnDisable() {
    ingotsChanged_.Reset();
    makingChanged_.Reset();
    if (auto skills = skillsService_.lock())
        skills->RemoveUpdateComponent(*this);
    WindowsWithContent::OnDisable();
}

// Starts without checks here: StartForging itself refuses when a forging runs or no ingot is left.
// The anvil may be null.
void MetaForgePanel::Make() {
    if (auto forge = _service.lock())
        forge->StartForging(Anvil.Get());
}

void MetaForgePanel::Refresh() {
    const auto forge = _service.lock();
    if (!forge || !_walletService)
        return;
    const int64_t ingots = _walletService->CurrentIngots();
    // A running forging is tested first, so spending the last ingot shows Stop and not Inactive
    // until the forging ends.
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(forge->IsMaking() ? ButtonStateType::Stop
                         : ingots <= 0        ? ButtonStateType::Inactive
                                              : ButtonStateType::Active);
    if (engine::Text* text = ResourceText.Get())
        text->SetText(std::to_string(ingots));
}

void MetaForgePanel::UpdateInfo() {
    const auto forge = _service.lock();
    if (!forge)
        return;
    const DataForgeContainer& table = forge->Data().CurrentContainer();
    // Rows and widgets are paired by index up to the shorter list. With 6 widgets and 4 rows, the
    // last 2 widgets keep what they showed before.
    for (size_t i = 0; i < Widgets.size() && i < table.RarityInfos.size(); ++i) {
        if (ForgePanelWidget* widget = Widgets[i].Get())
            widget->Init(table.RarityInfos[i]);
    }
}

}  // namespace game
