/*
 * Fills one requirement line from a task, evaluating the condition once so colour and tick agree;
 * a missing text or icon is skipped.
 */
#include "progression/renovation/LevelTaskWidget.h"

#include "progression/renovation/MainTask.h"

namespace game {

void LevelTaskWidget::Init(const MainTask& task) {
    const bool met = task.Condition();
    if (engine::Text* text = TextMesh.Get()) {
        text->SetText("\u25CF" + task.Description());
        text->SetColor(met ? EnabledColor : DisabledColor);
    }
    if (engine::GameObject* icon = CheckIcon.Get())
        icon->SetActive(met);
}

}  // namespace game
