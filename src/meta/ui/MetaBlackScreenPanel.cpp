/*
 * Builds one sequence of tweens and callbacks that covers the game, runs the caller's action at
 * full black and then closes the panel.
 */
#include "meta/ui/MetaBlackScreenPanel.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/tween/TweenManager.h"

namespace game {

void MetaBlackScreenPanel::Init(std::function<void()> action) {
    engine::Image* image = Image.Get();
    engine::Sequence sequence = GetEngine().Tweens().CreateSequence();
    // Without an image, pauses of the same length keep the action and the close at their times.
    if (image)
        sequence.Append(engine::TweenFade(*image, 1, kFadeSeconds).From(0.0f));
    else
        sequence.AppendInterval(kFadeSeconds);
    sequence.AppendInterval(kHoldSeconds);
    sequence.AppendCallback(std::move(action));
    if (image)
        sequence.Append(engine::TweenFade(*image, 0, kFadeSeconds));
    else
        sequence.AppendInterval(kFadeSeconds);
    // The panel may be gone by now, so the handle is checked.
    sequence.AppendCallback([self = engine::Handle<MetaBlackScreenPanel>(this)] {
        if (MetaBlackScreenPanel* panel = self.Get())
            panel->Close();
    });
    sequence.SetUnscaled().SetLink(GetGameObject());
}

}  // namespace game
