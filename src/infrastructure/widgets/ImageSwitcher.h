#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// An on/off switch drawn by an image. A tap flips it with the tap sound at once.
class ImageSwitcher : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Image> Image;
    const engine::Sprite* EnableSprite = nullptr;
    const engine::Sprite* DisableSprite = nullptr;
    bool IsEnable = false;
    // The new state; raised by every Switch, also one that changes nothing.
    engine::Event<bool> Switched;

    void Switch(bool enable);
    void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
