/*
 * Animates a single comic picture from hidden to standing in its place. Awake stores the resting
 * position, Hide returns the picture there with no alpha, and Appear builds the tween that
 * ComicService waits for or completes early.
 */
#include "progression/comics/ComicImageView.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/tween/TweenManager.h"

namespace game {

// Has to run before Hide or Appear, which both place the picture by target_.
void ComicImageView::Awake() {
    target_ = GetGameObject().GetTransform().LocalPosition();
}

void ComicImageView::Hide() {
    if (engine::CanvasGroup* group = CanvasGroup.Get())
        group->SetAlpha(0);
    GetGameObject().GetTransform().SetLocalPosition(target_);
}

engine::Tween ComicImageView::Appear() {
    engine::Transform& transform = GetGameObject().GetTransform();
    engine::Vector3 below = target_;
    // With a resting y of 100 and an offset of 20, the slide runs from 80 to 100.
    below.y -= moveOffset;
    transform.SetLocalPosition(below);
    engine::Sequence sequence = GetEngine().Tweens().CreateSequence();
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        group->SetAlpha(0);
        sequence.Append(engine::TweenFade(*group, 1, fadeDuration));
    }
    const engine::Handle<engine::Transform> moved(&transform);
    // Join runs the slide beside the fade. Without a canvas group it is the sequence's only part.
    sequence.Join(GetEngine()
                      .Tweens()
                      .Virtual(below.y, target_.y, fadeDuration,
                               [moved](float y) {
                                   if (engine::Transform* t = moved.Get()) {
                                       // Reads the position again each step and changes y alone,
                                       // so x and z stay as they are.
                                       engine::Vector3 p = t->LocalPosition();
                                       p.y = y;
                                       t->SetLocalPosition(p);
                                   }
                               })
                      .SetEase(engine::Ease::OutCubic));
    sequence.SetUnscaled();
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace game
