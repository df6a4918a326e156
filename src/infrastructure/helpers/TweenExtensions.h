#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class TweenExtensions {
public:
    // Kills the tween, without completing it, at the next update of the tweens instead of now;
    // nothing when it is gone by then.
    static void KillDelayed(engine::Tween tween);
    // The same for every playing tween whose target is the transform; nothing for none.
    static void KillDelayed(engine::Transform* transform);
};

}  // namespace game
