/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and positions, and turns
 * requested positions, offsets and sizes back into those stored values. Nothing derived is cached:
 * GetRect and ParentRect call each other up the hierarchy until a parent is not a RectTransform,
 * so each read reflects the current ancestors. The screen functions build on GetRect and the world
 * transform inherited from Transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

namespace {
// Compares the exact type, so an object of a class derived from RectTransform would not count as a
// rectangle here.
const RectTransform* AsRect(const Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
}
}  // namespace

Rect RectTransform::ParentRect() const {
    const RectTransform* p = AsRect(Parent());
    return p ? p->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    const Vector2 size = SizeInParent(ParentRect().Size(), anchorMin_, anchorMax_, sizeDelta_);
    // The pivot is the local origin, so a 100 by 100 rectangle with a centred pivot starts at
    // (-50, -50).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 p = PositionInParent(ParentRect());
    return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // Removing the anchored position leaves the anchor point itself. In a parent rectangle
    // starting at x = -400 with both anchors at 0 that is -400, so a local x of -390 is stored as
    // 10.
    const Vector2 at = PositionInParent(ParentRect()) - anchoredPosition_;
    anchoredPosition_ = Vector2{p.x, p.y} - at;
    localZ_ = p.z;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before the size delta changes, since OffsetMax is computed from it. With a centred
    // pivot, offsets -50 and 50 and a new minimum of -30, the size delta becomes 80 and the
    // anchored position 10, which leaves the maximum at 50.
    const Vector2 max = OffsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = v + Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = OffsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = min + Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
}

// The anchored position stays, so the rectangle grows or shrinks around its pivot. Between anchors
// 0 and 1 in an 800-wide parent, a size of 300 needs a delta of -500.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentRect().Size();
    if (axis == Axis::Horizontal) {
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    // Local y points up, so top is the far edge and its inset counts downwards. Top with inset 10,
    // size 40 and a centred pivot gives -10 - 20 = -30.
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    const auto c = WorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // Rotation or negative scale can make any corner the outermost, so all four are compared.
    for (const Vector3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    // Along the view axis (+z) onto the rectangle's plane.
    const Vector3 normal = Rotation() * Vector3::Forward();
    // The plane runs along the view axis, and the division below would blow up. The output is left
    // as it was.
    if (std::fabs(normal.z) < 1e-6f)
        return false;
    const Vector3 origin{screen.x, screen.y, 0};
    const float t = Vector3::Dot(Position() - origin, normal) / normal.z;
    const Vector3 p = InverseTransformPoint({screen.x, screen.y, t});
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local) && GetRect().Contains(local);
}

}  // namespace engine
