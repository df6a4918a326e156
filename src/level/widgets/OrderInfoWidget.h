#pragma once

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WorldElement.h"

namespace game {

// A customer's order bubble: the product's picture and, for more than one item, the count in its
// frame. The frame is the object the count text sits in.
class OrderInfoWidget : public WorldElement {
public:
    engine::Handle<engine::Text> TextMesh;
    engine::Handle<engine::Image> Image;

    void Init(const engine::Sprite* sprite, int count, engine::Vector3 worldPosition);
    // Closes the bubble once nothing is left to bring.
    void UpdateInfo(int count);

    using WorldElement::Init;

private:
    engine::GameObject* CountFrame() const;
};

}  // namespace game
