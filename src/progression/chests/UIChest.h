#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "infrastructure/enums/ChestType.h"

namespace game {

// The chest picture of the opening popup, posed at the start of its chest's animation state.
class UIChest : public engine::Component {
public:
    engine::Handle<engine::Animator> Animator;
    engine::Handle<engine::Image> Picture;

    void Init(ChestType type);
    void StartAnim();
    void CheckAnim();
    ChestType Type() const { return type_; }

private:
    void Pose(float speed);

    ChestType type_ = ChestType::Small_Box;
};

}  // namespace game
