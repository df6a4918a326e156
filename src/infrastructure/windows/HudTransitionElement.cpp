/*
 * Slides a HUD rectangle in from its screen edge or back out to it, with one tween at a time held
 * in slide_.
 */
#include "infrastructure/windows/HudTransitionElement.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/shared/GameProperties.h"

namespace game {

void HudTransitionElement::Transition(bool isInvert, float delay, std::function<void()> callback) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect)
        return;
    const engine::Vector3 side = GameProperties::TransitionMap(GetEngine().GetScreen())[Side];
    const engine::Vector2 edge{side.x, side.y};
    // The old slide ends before the new one is made, so two tweens never write the position
    // together.
    slide_.Kill();
    engine::Tween tween;
    if (!isInvert) {
        tween = engine::TweenAnchorPos(*rect, {0, 0}, Time).From(edge);
    } else {
        // The slide-in played backwards, but from where the element stands rather than from (0,0),
        // so an element caught mid-slide does not jump back to the centre first.
        const engine::Vector2 from = rect->AnchoredPosition();
        // Runs from edge to the current place, played backwards: with the edge at y 1000 and the
        // element at y 200, it moves from 200 to 1000.
        tween = GetEngine()
                    .Tweens()
                    .Virtual(edge, from, Time,
                             [target = engine::Handle<engine::RectTransform>(rect)](engine::Vector2 p) {
                                 // The handle covers a rectangle destroyed while the tween still
                                 // runs.
                                 if (engine::RectTransform* r = target.Get())
                                     r->SetAnchoredPosition(p);
                             })
                    .PlayBackwards()
                    .SetTarget(*rect);
    }
    tween.SetEase(Ease).SetDelay(delay).SetUnscaled(unscaled_).SetLink(GetGameObject());
    if (callback)
        tween.OnComplete(std::move(callback));
    slide_ = tween;
}

}  // namespace game
