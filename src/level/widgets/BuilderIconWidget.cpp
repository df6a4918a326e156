/*
 * Swaps the money label for the builder's icon on Close and leaves the real closing to a delayed
 * routine; closing_ makes repeated calls do nothing.
 */
#include "level/widgets/BuilderIconWidget.h"

#include "engine/async/Routine.h"

namespace game {

namespace {

engine::Routine RemoveAfter(engine::Handle<BuilderIconWidget> widget, double seconds) {
    const engine::WaitSeconds wait{seconds};
    co_await wait;
    // Calls the base version by name: the override would return at once, since closing_ is already
    // set.
    if (BuilderIconWidget* w = widget.Get())
        w->OrderMoneyWidget::Close();
}

}  // namespace

void BuilderIconWidget::Show(bool icon) {
    if (engine::GameObject* o = BuilderIcon.Get())
        o->SetActive(icon);
    if (engine::GameObject* o = Money.Get())
        o->SetActive(!icon);
}

void BuilderIconWidget::Init(double money, engine::Transform& target) {
    Show(false);
    OrderMoneyWidget::Init(money, target);
}

void BuilderIconWidget::Close() {
    if (closing_)
        return;
    closing_ = true;
    Show(true);
    StartRoutine(RemoveAfter(engine::Handle<BuilderIconWidget>(this), kIconSeconds));
}

}  // namespace game
