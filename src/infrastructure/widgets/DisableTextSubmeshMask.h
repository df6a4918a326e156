#pragma once

#include "engine/scene/Component.h"

namespace game {

// When it starts, the rich-text sub-meshes below its object (inline sprites and fallback fonts),
// inactive ones too, stop being clipped by masks.
class DisableTextSubmeshMask : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
