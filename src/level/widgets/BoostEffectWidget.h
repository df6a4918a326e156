#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "infrastructure/windows/WorldElement.h"
#include "level/workshops/WorkshopWindows.h"

namespace game {

// A staff boost's picture over its production slot: placed once, it grows and shows, rises, fades
// out and goes.
class BoostEffectWidget : public WorldElement, public IBoostEffectWidget {
public:
    static constexpr float kScale = 1.1f;
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kRise = 100;
    static constexpr float kFadeSeconds = 0.3f;

    engine::Handle<engine::Image> Image;

    using WorldElement::Init;
    void Init(engine::Vector3 position, const engine::Sprite* sprite) override;
    // Placed once at Init; it does not follow afterwards.
    void LateTick() override {}
};

}  // namespace game
