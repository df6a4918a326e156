#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A vertical list that a drag moves: the content (anchored at the top of this rectangle) slides
// up and down, never past its first or its last row.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler {
public:
    Handle<RectTransform> Content;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    // Moves the content by canvas units (positive shows what lies below), within its range.
    void ScrollBy(float units);
    // How far the content is moved now, from 0 (the top).
    float Offset() const;
};

}  // namespace engine
