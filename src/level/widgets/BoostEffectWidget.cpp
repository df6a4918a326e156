/*
 * Plays a one-shot effect as a chain of tweens: growing, fading in and rising run together for 0.5
 * seconds, then a 0.3 second fade-out ends in Close.
 */
#include "level/widgets/BoostEffectWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BoostEffectWidget::Init(engine::Vector3 position, const engine::Sprite* sprite) {
    _targetPosition = position;
    // LateTick does nothing in this class, so the base version is called by name, once
    // _targetPosition is set.
    WorldElement::LateTick();
    const engine::GameObject& link = GetGameObject();
    engine::TweenScale(GetTransform(), kScale, kShowSeconds).SetLink(link);
    engine::Image* image = Image.Get();
    if (image) {
        image->SetSprite(sprite);
        engine::TweenFade(*image, 1, kShowSeconds).SetLink(link);
    }
    // Holds a handle instead of this, as the widget may be gone when the tween completes.
    auto done = [self = engine::Handle<BoostEffectWidget>(this)] {
        BoostEffectWidget* w = self.Get();
        if (!w)
            return;
        engine::Image* i = w->Image.Get();
        if (!i) {
            w->Close();
            return;
        }
        engine::TweenFade(*i, 0, kFadeSeconds).SetLink(w->GetGameObject()).OnComplete([self] {
            if (BoostEffectWidget* b = self.Get())
                b->Close();
        });
    };
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform()))
        engine::TweenAnchorPosY(*rect, kRise, kShowSeconds).SetRelative().SetLink(link).OnComplete(done);
    else
        done();
}

}  // namespace game
