/*
 * Draws the strip of sub-task icons, the line that fills along it and the panel below. Start makes
 * the widgets in list order, and their index is compared with the current sub-task's Id to tell
 * done from open. The panel follows one sub-task at a time: its value changes redraw the strip,
 * and a claim moves on to the next one. Icons are refreshed before the line, because the line is
 * measured from the positions of the visible icons.
 */
#include "progression/ui/SubTasksPanel.h"

#include <algorithm>

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/helpers/LayoutExtensions.h"
#include "infrastructure/scenes/DataScene.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"
#include "progression/ui/SubTaskUnderPanel.h"

namespace game {

void SubTaskWidget::Init(const SubTaskData& data) {
    // Points into the scene's record without owning it, so the record has to outlive the widget.
    data_ = &data;
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(data.Icon);
}

void SubTaskWidget::SetDone(bool done) {
    done_ = done;
    if (engine::Image* background = Background.Get())
        background->SetSprite(done ? DoneSprite : NotDoneSprite);
    // Alpha 0 hides the icon of a finished sub-task and leaves only the done background visible.
    if (engine::Image* icon = Icon.Get())
        icon->SetColor(done ? engine::Color(1, 1, 1, 0) : engine::Color::White());
}

void SubTasksPanel::Inject(const engine::Resolver& resolver) {
    dataScene_ = resolver.TryResolve<DataScene>();
    service_ = resolver.TryResolve<LevelSubTaskService>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

// Keeps two earlier icons in view before the current one, without running past the end. With room
// for 5 of 10 icons, current 1 starts at 0, current 4 at 2, and current 9 at min(7, 5) = 5.
int SubTasksPanel::FirstVisible(int current, int count) {
    const int m = _maxWidgetsCount;
    if (m >= count || current - 2 < 0)
        return 0;
    return std::min(current - 2, count - m);
}

float SubTasksPanel::FillAmount(engine::Vector2 anchor, engine::Vector2 first, engine::Vector2 second, float width,
                                int current, int firstVisible, int value, int target) {
    // The step per sub-task is b, the distance from the line's anchor to the second icon; c is the
    // gap between two icons. With anchor x 0, icons at 50 and 150, width 400, current 2, first
    // visible 0 and value 1 of 2, b is 150, c is 100 and k is 1. That gives (150 + 75) / (2 * 50 +
    // 400) = 0.45.
    const float b = (anchor - second).Magnitude();
    const float c = (first - second).Magnitude();
    const float k = static_cast<float>(current - firstVisible - 1);
    const float share = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.0f;
    const float denominator = 2 * (b - c) + width;
    return denominator != 0 ? (b * k + b * share) / denominator : 0.0f;
}

void SubTasksPanel::Start() {
    engine::RectTransform* content = ContentParent.Get();
    if (dataScene_ && content && instantiator_ && context_ && WidgetTemplate) {
        for (const auto& record : dataScene_->LevelSubTasks) {
            engine::GameObject* made = instantiator_->Instantiate(*WidgetTemplate, *context_, &content->GetGameObject());
            auto* widget = made ? made->GetComponent<SubTaskWidget>() : nullptr;
            if (!widget)
                continue;
            // An empty record still gets a widget, so the index of each later widget keeps
            // matching its place in the list.
            if (record)
                widget->Init(*record);
            widgets_.emplace_back(widget);
        }
    }
    RefreshIcons();
    // Sets the followed sub-task that the line and the lower panel read below.
    Follow();
    if (service_)
        completed_ = service_->Completed().Subscribe([this](SubTask&) { OnCompleted(); });
    RefreshLine(followed_ ? followed_->Value() : 0);
    if (SubTaskUnderPanel* under = UnderPanel.Get())
        under->Init(followed_);
}

void SubTasksPanel::OnDestroy() {
    // Both handlers capture this panel, so they must be gone before it is.
    changed_.Reset();
    completed_.Reset();
}

void SubTasksPanel::Follow() {
    followed_ = service_ ? service_->CurrentSubTask() : nullptr;
    // Drops the previous sub-task's handler even when no sub-task follows, so its later changes no
    // longer redraw the strip.
    changed_.Reset();
    if (followed_)
        changed_ = followed_->Changed().Subscribe([this](int value) { OnChanged(value); });
}

void SubTasksPanel::OnChanged(int value) {
    RefreshIcons();
    RefreshLine(value);
    // The sub-task is still the same one, so only the face may change, for example from progress
    // to claim; its contents need no new Init.
    if (SubTaskUnderPanel* under = UnderPanel.Get())
        under->SwitchFaces(service_ ? service_->CurrentSubTask() : nullptr);
}

void SubTasksPanel::OnCompleted() {
    // Comes first because the steps below read the followed sub-task. The service must already
    // return the next one when it raises this event.
    Follow();
    if (SubTaskUnderPanel* under = UnderPanel.Get())
        under->Init(followed_);
    RefreshIcons();
    RefreshLine(followed_ ? followed_->Value() : 0);
}

int SubTasksPanel::CurrentId() const {
    const SubTask* current = service_ ? service_->CurrentSubTask() : nullptr;
    // With every sub-task claimed, every icon is done.
    return current ? current->Id : static_cast<int>(widgets_.size());
}

void SubTasksPanel::RefreshIcons() {
    const int id = CurrentId();
    const int n = static_cast<int>(widgets_.size());
    const int a = FirstVisible(id, n);
    // The window is cut at the number of widgets: with room for 5 and only 3 made, it covers 0 to
    // 2.
    const int end = std::min(a + _maxWidgetsCount, n);
    for (int i = 0; i < n; ++i) {
        SubTaskWidget* widget = widgets_[static_cast<size_t>(i)].Get();
        if (!widget)
            continue;
        const bool shown = i >= a && i < end;
        widget->GetGameObject().SetActive(shown);
        // Places before the current one are done; hidden widgets keep their old look until they
        // come into view.
        if (shown)
            widget->SetDone(i < id);
    }
}

void SubTasksPanel::RefreshLine(int value) {
    engine::Image* fill = Fill.Get();
    if (!fill)
        return;
    const SubTask* current = service_ ? service_->CurrentSubTask() : nullptr;
    // No current sub-task means that all are claimed or there is no service; the line is then
    // full.
    if (!current) {
        fill->SetFillAmount(1);
        return;
    }
    // Has to run before the icon positions are read below, since showing or hiding icons changes
    // the layout.
    if (engine::LayoutGroup* layout = Layout.Get())
        LayoutExtensions::FixPos(*layout);
    const int id = current->Id;
    const int n = static_cast<int>(widgets_.size());
    const int a = FirstVisible(id, n);
    // Gives null for an index outside the list, a widget that is gone or a transform of another
    // type, so the caller needs just one check.
    auto rectOf = [this](int i) -> engine::RectTransform* {
        if (i < 0 || static_cast<size_t>(i) >= widgets_.size() || !widgets_[static_cast<size_t>(i)].Get())
            return nullptr;
        return dynamic_cast<engine::RectTransform*>(&widgets_[static_cast<size_t>(i)].Get()->GetGameObject().GetTransform());
    };
    engine::RectTransform* first = rectOf(a);
    engine::RectTransform* second = rectOf(a + 1);
    auto* fillRect = dynamic_cast<engine::RectTransform*>(&fill->GetGameObject().GetTransform());
    // A strip of one icon has no span between icons: it fills by the value alone.
    if (!first || !second || !fillRect) {
        fill->SetFillAmount(current->Count() > 0 ? static_cast<float>(value) / static_cast<float>(current->Count())
                                                 : 0.0f);
        return;
    }
    // The icon positions are those of the first two visible places, so the line is measured inside
    // the window and not over the whole list.
    fill->SetFillAmount(FillAmount(fillRect->AnchorMin(), first->AnchoredPosition(), second->AnchoredPosition(),
                                   fillRect->Size().x, id, a, value, current->Count()));
}

}  // namespace game
