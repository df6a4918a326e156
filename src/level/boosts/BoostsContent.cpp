/*
 * Registers the boost UI components together with the readers that fill their public handles from
 * template fields. The strings are the keys the templates use, so a key changed here must change
 * there too. The components test their handles before use, so what is missing mostly costs only
 * its own part of the display.
 */
#include "level/boosts/BoostsContent.h"

#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/boosts/AdsBoostButton.h"
#include "level/boosts/MoneyBoostWidget.h"
#include "level/boosts/MoneyBoostsPanel.h"
#include "level/boosts/MoneyMultiplier.h"

namespace game {

void RegisterBoostsContent(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<AdsBoostButton>("AdsBoostButton", [](AdsBoostButton& b, engine::FieldReader& f) {
        f.ReadComponent("buttonWithText", b.ButtonWithTextHandle);
        f.ReadComponent("timer", b.Timer);
        f.ReadComponent("canvasGroup", b.CanvasGroup);
        f.ReadComponent("progressFill", b.ProgressFill);
        f.ReadComponent("stateSwitcher", b.StateSwitcher);
        // Read as a whole object, not a component, because the button switches it on and off with
        // the countdown.
        f.ReadObject("timerContent", b.TimerContent);
        f.ReadComponent("time", b.TimeText);
    });
    c.Register<MoneyMultiplier>("MoneyMultiplier", [](MoneyMultiplier& m, engine::FieldReader& f) {
        f.ReadObject("content", m.Content);
        f.ReadComponent("text", m.Text);
    });
    c.Register<MoneyBoostsPanel>("MoneyBoostsPanel", [](MoneyBoostsPanel& p, engine::FieldReader& f) {
        // The base window's own fields are read by the shared helper, so this reader adds only
        // what the panel itself declares.
        ReadWindowsWithContent(p, f);
        f.ReadComponent("container", p.Container);
        // This is a template to create from: the panel makes one widget from it for each saved
        // boost.
        f.ReadTemplate("widget", p.WidgetTemplate);
        f.ReadComponent("summ", p.Summ);
        f.ReadComponent("closeButton", p.CloseButton);
    });
    c.Register<MoneyBoostWidget>("MoneyBoostWidget", [](MoneyBoostWidget& w, engine::FieldReader& f) {
        f.ReadComponent("multiplier", w.MultiplierText);
        f.ReadComponent("name", w.NameText);
        // The key matches the ad button's, but this handle holds a DayAndHoursUITimer, not a
        // UITimer.
        f.ReadComponent("timer", w.Timer);
    });
}

}  // namespace game
