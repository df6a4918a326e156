/*
 * Shows a text, opens, and starts a routine that closes the widget after kShowSeconds.
 */
#include "level/widgets/WorkshopBonusWidget.h"

#include "engine/async/Routine.h"

namespace game {

namespace {

engine::Routine CloseAfter(engine::Handle<WorkshopBonusWidget> widget, double seconds) {
    const engine::WaitSeconds wait{seconds};
    co_await wait;
    // The widget may be gone when the wait ends, so it is looked up again through the handle.
    if (WorkshopBonusWidget* w = widget.Get())
        w->Close();
}

}  // namespace

void WorkshopBonusWidget::Init(const std::string& text) {
    if (engine::Text* t = TextMesh.Get())
        t->SetText(text);
    Open();
    StartRoutine(CloseAfter(engine::Handle<WorkshopBonusWidget>(this), kShowSeconds));
}

}  // namespace game
