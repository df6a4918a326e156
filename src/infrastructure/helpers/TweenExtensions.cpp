#include "infrastructure/helpers/TweenExtensions.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace game {

void TweenExtensions::KillDelayed(engine::Tween tween) {
    // The handle is checked when the kill comes due, so a tween that ended meanwhile is left alone.
    tween.KillAtNextUpdate();
}

void TweenExtensions::KillDelayed(engine::Transform* transform) {
    if (!transform)
        return;
    for (engine::Tween t : transform->GetEngine().Tweens().PlayingTweensOf(*transform))
        KillDelayed(t);
}

}  // namespace game
