/*
 * Fills an order bubble with a product's picture and count, opens it at a world point, and closes
 * it when a later count reaches zero. The count's frame is worked out from the count text, so no
 * separate reference to it is kept.
 */
#include "level/widgets/OrderInfoWidget.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

void OrderInfoWidget::Init(const engine::Sprite* sprite, int count, engine::Vector3 worldPosition) {
    // A single item shows no number: count 1 hides the frame, count 2 shows it. UpdateInfo leaves
    // the frame as it was set here.
    if (engine::GameObject* frame = CountFrame())
        frame->SetActive(count > 1);
    if (engine::Image* image = Image.Get())
        image->SetSprite(sprite);
    if (engine::Text* text = TextMesh.Get())
        text->SetText(std::to_string(count));
    _targetPosition = worldPosition;
    Open();
}

void OrderInfoWidget::UpdateInfo(int count) {
    if (engine::Text* text = TextMesh.Get())
        text->SetText(std::to_string(count));
    if (count <= 0)
        Close();
}

engine::GameObject* OrderInfoWidget::CountFrame() const {
    engine::Text* text = TextMesh.Get();
    if (!text)
        return nullptr;
    engine::GameObject& own = text->GetGameObject();
    engine::GameObject* parent = own.Parent();
    // A count placed straight on the bubble is its own frame.
    return parent && parent != &GetGameObject() ? parent : &own;
}

}  // namespace game
