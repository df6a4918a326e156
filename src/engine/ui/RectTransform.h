#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace engine {

// The transform of a UI object: a rectangle placed by anchors (fractions of the parent rectangle),
// a pivot and an offset, in canvas units. The anchored position is what it keeps: its local position
// follows from it and from the parent's rectangle whenever it is read, so a rectangle keeps its place
// relative to its anchors when it moves to another parent or the parent is resized. Setting the local
// or world position moves the anchored position to match.
//
// In a screen-space canvas the world units are screen pixels, origin at the lower-left corner.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    // Size beyond what the anchors span.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // The corners' distances from their anchors (lower-left and upper-right).
    Vector2 OffsetMin() const {
        return anchoredPosition_ - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
    }
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const {
        return anchoredPosition_ + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
    }
    void SetOffsetMax(Vector2 v);
    // Stretches over the whole parent with no offsets.
    void Stretch();
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, `inset` away from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The bounds of the world corners in pixels (screen-space canvases).
    Rect ScreenRect() const;
    // The screen point on this rectangle's plane in its local space; false when the plane is seen
    // edge-on.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // The size a child with these anchors and size delta has inside a parent of `parentSize`.
    static Vector2 SizeInParent(Vector2 parentSize, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
        return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // The child's local position inside a parent whose local rectangle is `parent`.
    Vector2 PositionInParent(const Rect& parent) const {
        const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
        const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
        return {parent.x + parent.width * ax + anchoredPosition_.x,
                parent.y + parent.height * ay + anchoredPosition_.y};
    }
    float LocalZ() const { return localZ_; }

    // Counts of the enabled UI components on this object that the hit test and the layout look at.
    struct UiParts {
        uint16_t graphics = 0, groups = 0, masks = 0, canvases = 0, layoutElements = 0;
    };
    const UiParts& Parts() const { return parts_; }
    UiParts& MutableParts() { return parts_; }

private:
    // The parent's local rectangle; empty at the origin when the parent is not a UI rectangle.
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    float localZ_ = 0;
    UiParts parts_;
};

}  // namespace engine
