/*
 * Registers the IncomePanel component together with the reader that connects its fields to content
 * data. The reader handles the shared window fields first, then the panel's own texts, image,
 * buttons and state switchers. IncomePanel tests every one of these handles before using it.
 */
#include "level/income/IncomeContent.h"

#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/income/IncomePanel.h"

namespace game {

void RegisterIncomeContent(engine::ContentRegistry& registry) {
    registry.components.Register<IncomePanel>("IncomePanel", [](IncomePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("income", p.IncomeText);
        f.ReadComponent("fill", p.Fill);
        f.ReadComponent("time", p.TimeText);
        f.ReadComponent("closeButton", p.CloseButton);
        f.ReadComponent("getButton", p.GetButton);
        f.ReadComponent("getX2", p.GetX2);
        f.ReadComponent("getX3", p.GetX3);
        f.ReadComponent("buttonStateSwitcherX2", p.ButtonStateSwitcherX2);
        f.ReadComponent("buttonStateSwitcherX3", p.ButtonStateSwitcherX3);
    });
}

}  // namespace game
