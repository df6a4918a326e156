/*
 * Fills the boosts window once, in Start, with a line for each saved boost and their product
 * below. The lines are not rebuilt when a boost starts or ends later, as nothing here subscribes
 * to the service's events.
 */
#include "level/boosts/MoneyBoostsPanel.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/boosts/MoneyBoostService.h"
#include "level/boosts/MoneyBoostWidget.h"

namespace game {

void MoneyBoostsPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _moneyBoostService = resolver.TryResolve<MoneyBoostService>();
    factory_ = InjectingFactory::From(resolver);
}

void MoneyBoostsPanel::Start() {
    // Bound before the checks below, so a window that lacks its service or template can still be
    // closed.
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<MoneyBoostsPanel>(this)] {
            if (MoneyBoostsPanel* p = self.Get())
                p->Close();
        });
    engine::Transform* container = Container.Get();
    if (!_moneyBoostService || !container || !WidgetTemplate || !factory_) {
        engine::Console::LogError("MoneyBoostsPanel: the window lacks its service or its widget template");
        return;
    }
    for (const auto& [type, boost] : SaveLoadService::Storage().GeneralData->MoneyMultipliers) {
        MoneyBoostWidget* widget = factory_->CreateFromTemplate<MoneyBoostWidget>(*WidgetTemplate, container);
        // The next line would use the same template, so the loop stops; the total is still
        // written.
        if (!widget)
            break;
        widget->GetGameObject().SetName(engine::EnumToString(type));
        // Each new line goes to the front, so the saved order A, B appears among the siblings as
        // B, A.
        widget->GetTransform().SetAsFirstSibling();
        widget->Init(type, boost.Multiplier, _moneyBoostService->GetTimer(type));
    }
    if (engine::Text* summ = Summ.Get())
        summ->SetText(fmt::format("x{0}", _moneyBoostService->GetMultipliers()));
}

}  // namespace game
