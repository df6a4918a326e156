/*
 * Shows a chest type as a sprite and as an animator state, both looked up by type in
 * GameProperties. Init stores the type and holds the state at its start; StartAnim plays that
 * state from the beginning.
 */
#include "progression/chests/UIChest.h"

#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/shared/GameProperties.h"

namespace game {

void UIChest::Init(ChestType type) {
    type_ = type;
    if (engine::Image* picture = Picture.Get()) {
        if (const SpriteId* id = GameProperties::ChestSpriteCrop().Find(type))
            picture->SetSprite(SpriteExtensions::Get(*id));
    }
    CheckAnim();
}

void UIChest::StartAnim() {
    Pose(1);
}

void UIChest::CheckAnim() {
    Pose(0);
}

// Starts the state over each time: speed 0 keeps it still at its start, 1 lets it run. A type with
// no name leaves the animator as it was.
void UIChest::Pose(float speed) {
    engine::Animator* animator = Animator.Get();
    const std::string* state = GameProperties::ChestNames().Find(type_);
    if (!animator || !state)
        return;
    animator->Play(*state, 0, 0.0f);
    animator->SetSpeed(speed);
}

}  // namespace game
