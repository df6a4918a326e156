#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

// A level decoration of the arena: it shows itself for a fight and hides after it.
class MetaLevel : public engine::Component {
public:
    engine::Handle<engine::Animator> Animator;

    // "Show" or "Hide".
    void Init(bool show);
};

}  // namespace game
