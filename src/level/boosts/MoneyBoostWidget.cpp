/*
 * Writes a boost's multiplier and name into its line, then either binds the countdown or replaces
 * it with a fixed word.
 */
#include "level/boosts/MoneyBoostWidget.h"

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/ticks/ReverseTimer.h"

namespace game {

void MoneyBoostWidget::Init(MoneyBoostType type, float multiplier, ReverseTimer* countdown) {
    if (engine::Text* text = MultiplierText.Get())
        text->SetText(fmt::format("x{0}", multiplier));
    if (engine::Text* text = NameText.Get())
        text->SetText(engine::EnumDisplayName(type));
    DayAndHoursUITimer* timer = Timer.Get();
    // Without a countdown the multiplier and name still stand.
    if (!timer || !countdown)
        return;
    // Returns before Init, so the UI timer is not bound to this countdown.
    if (countdown->Days() >= kInfinityDays) {
        if (engine::Text* text = timer->TimerText.Get())
            text->SetText("infinity");
        return;
    }
    timer->Init(countdown);
}

}  // namespace game
