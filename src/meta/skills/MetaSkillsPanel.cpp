/*
 * Fills the skills window with a card per record of the skills service and keeps the cards
 * current. Inject collects the services, Start builds the cards and then subscribes, and OnDisable
 * undoes both subscriptions. The wallet event and the service's update list both end in
 * UpdateInfo, which refreshes the cards.
 */
#include "meta/skills/MetaSkillsPanel.h"

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/skills/MetaDataSkill.h"
#include "meta/skills/MetaSkillWidget.h"
#include "meta/skills/MetaSkillsService.h"

namespace game {

void MetaSkillsPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    if (auto* service = resolver.TryResolve<MetaSkillsService>())
        _skillsService = service->WeakSelf();
    _walletService = resolver.TryResolve<WalletService>();
    factory_ = InjectingFactory::From(resolver);
}

void MetaSkillsPanel::Start() {
    CloseOnTap(CloseButton, *this);
    engine::Transform* content = WidgetContent.Get();
    const auto service = _skillsService.lock();
    // The wallet isn't in this test: without it the cards are still built and only miss the
    // crystal event.
    if (!service || !content || !SkillWidgetTemplate || !factory_) {
        engine::Console::LogError("MetaSkillsPanel: the window lacks its services or its card template");
        return;
    }
    for (const MetaDataSkill* skill : service->DataSkills()) {
        auto* widget = factory_->CreateFromTemplate<MetaSkillWidget>(*SkillWidgetTemplate, content);
        if (!widget)
            return;
        widget->GetGameObject().SetName(engine::EnumToString(skill->Type));
        // The lambda holds the service weakly, so a tap after the service is gone does nothing.
        widget->Init(*skill, [weak = _skillsService, skill] {
            if (auto skills = weak.lock())
                skills->CreateWindow(*skill);
        });
        _skillWidgets.emplace_back(widget);
    }
    if (_walletService)
        crystalChanged_ = _walletService->CrystalChanged().Subscribe([this](int) { UpdateInfo(); });
    // Upgrades made in the upgrade windows show on the cards at once.
    service->AddUpdateComponent(*this);
}

void MetaSkillsPanel::UpdateInfo() {
    for (const auto& handle : _skillWidgets) {
        if (MetaSkillWidget* widget = handle.Get())
            widget->Refresh();
    }
}

void MetaSkillsPanel::OnDisable() {
    // The event handler captures this panel, so the subscription must end before the panel goes.
    crystalChanged_.Reset();
    if (auto service = _skillsService.lock())
        service->RemoveUpdateComponent(*this);
    WindowsWithContent::OnDisable();
}

}  // namespace game
