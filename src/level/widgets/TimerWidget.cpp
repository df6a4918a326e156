/*
 * Runs a fill from empty to full and closes the widget on completion, with Init, Close and
 * OnDestroy each stopping the fill that is current.
 */
#include "level/widgets/TimerWidget.h"

#include "engine/tween/TweenHelpers.h"
#include "infrastructure/helpers/TweenExtensions.h"

namespace game {

void TimerWidget::Init(float seconds, engine::Vector3 worldPosition) {
    _targetPosition = worldPosition;
    // A fill left from an earlier Init would otherwise complete on its own schedule and close the
    // widget early.
    TweenExtensions::KillDelayed(_fillTween);
    engine::Image* image = Image.Get();
    if (!image)
        return;
    // The callback holds a handle, so a completion after the widget is gone does nothing.
    _fillTween = engine::TweenFill(*image, 1, seconds)
                     .From(0.0f)
                     .SetLink(GetGameObject())
                     .OnComplete([self = engine::Handle<TimerWidget>(this)] {
                         if (TimerWidget* w = self.Get())
                             w->Close();
                     });
}

void TimerWidget::Close() {
    // Close is also reached from this tween's own OnComplete, so this may run inside that
    // callback.
    TweenExtensions::KillDelayed(_fillTween);
    WorldElement::Close();
}

void TimerWidget::OnDestroy() {
    _fillTween.Kill();
    WorldElement::OnDestroy();
}

}  // namespace game
