/*
 * Turns pointer drags into a clamped vertical offset that lives solely in the content's anchored
 * position, so dragging, ScrollBy and Offset share one value.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollView::OnBeginDrag(const PointerEventData&) {}

void ScrollView::OnDrag(const PointerEventData& e) {
    auto& view = static_cast<RectTransform&>(GetTransform());
    const float screenHeight = view.ScreenRect().Size().y;
    // The drag delta is in screen units: a view 400 canvas units high that covers 800 on screen
    // moves its content 0.5 per unit dragged.
    const float scale = screenHeight > 0 ? view.Size().y / screenHeight : 1;
    ScrollBy(e.delta.y * scale);
}

void ScrollView::ScrollBy(float units) {
    RectTransform* content = Content.Get();
    if (!content)
        return;
    const auto& view = static_cast<RectTransform&>(GetTransform());
    // Content 500 high in a view 300 high can move from 0 to 200; content shorter than the view
    // gets range 0 and stays at the top.
    const float range = std::max(0.0f, content->Size().y - view.Size().y);
    Vector2 at = content->AnchoredPosition();
    at.y = std::clamp(at.y + units, 0.0f, range);
    content->SetAnchoredPosition(at);
}

float ScrollView::Offset() const {
    const RectTransform* content = Content.Get();
    return content ? content->AnchoredPosition().y : 0;
}

}  // namespace engine
