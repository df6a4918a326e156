/*
 * Plays the opening of a window and reports its end through OpenComplete, either at once when
 * TweenIgnore is set or when the fade finishes. The fade runs on every animated window, the scale
 * tween just on those with Content.
 */
#include "infrastructure/windows/WindowsWithContent.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"

namespace game {

engine::Transform& WindowsWithContent::TweenTransform() {
    engine::Transform* content = Content.Get();
    return content ? *content : GetTransform();
}

void WindowsWithContent::Open() {
    if (!CanvasGroup)
        CanvasGroup =
            engine::Handle<engine::CanvasGroup>(GetGameObject().AddComponent<engine::CanvasGroup>());
    if (TweenIgnore) {
        OpenComplete();
        return;
    }
    if (engine::Transform* content = Content.Get()) {
        const float s = kContentStartScale;
        engine::TweenScale(*content, engine::Vector3::One(), Duration)
            .From(engine::Vector3{s, s, s})
            .SetEase(engine::Ease::OutBack)
            .SetUnscaled()
            .SetLink(GetGameObject());
    }
    // OpenComplete hangs on the fade and not on the scale, so a window without Content still
    // completes. The callback holds a checked handle instead of a raw pointer, as the window may
    // be gone by then.
    engine::TweenFade(*CanvasGroup, 1, Duration)
        .From(kStartAlpha)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .SetLink(GetGameObject())
        .OnComplete([self = engine::Handle<WindowsWithContent>(this)] {
            if (WindowsWithContent* w = self.Get())
                w->OpenComplete();
        });
}

}  // namespace game
