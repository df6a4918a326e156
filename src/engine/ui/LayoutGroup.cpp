/*
 * Places the child rectangles of a layout group in a row, a column or a grid. NeedsLayout compares
 * a hash of the group's size, its children and their sizes and preferences with the hash kept from
 * the last pass. Apply collects the children, hands them to the virtual Arrange and then stores a
 * new hash. Both Arrange versions work in distances from the parent's left and top edges and write
 * them one axis at a time, which replaces the child's anchors, size and anchored position there.
 * The group's own settings are not hashed; they reach the pass through the dirty flag.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPart.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Returns the first active and enabled element, or null. The count kept by LayoutElement's
// OnEnable and OnDisable lets objects without one skip the scan and its casts.
const LayoutElement* ElementOf(const RectTransform& rect) {
    if (rect.Parts().layoutElements == 0)
        return nullptr;
    for (const auto& c : rect.GetGameObject().Components()) {
        const auto* e = dynamic_cast<const LayoutElement*>(c.get());
        if (e && e->IsActiveAndEnabled())
            return e;
    }
    return nullptr;
}

// Running byte hash for Signature. Floats go in by bit pattern, so the smallest change in a size
// counts, and 0 and -0 hash differently.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void Float(float f) { Bytes(&f, sizeof f); }
    void U32(uint32_t v) { Bytes(&v, sizeof v); }
};

}  // namespace

void LayoutElement::OnEnable() {
    CountUiPart(*this, &RectTransform::UiParts::layoutElements, 1);
}
void LayoutElement::OnDisable() {
    CountUiPart(*this, &RectTransform::UiParts::layoutElements, -1);
}

void LayoutGroup::OnEnable() {
    // Children may have changed while the group was off, so the first pass after enabling runs
    // whatever the stored hash says.
    dirty_ = true;
    GetEngine().Ui().AddLayoutGroup(*this);
}

void LayoutGroup::OnDisable() {
    GetEngine().Ui().RemoveLayoutGroup(*this);
}

// Keeps the order of the child objects, which becomes the order on screen. A disabled
// LayoutElement cannot exclude its object, because ElementOf passes over it.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const GameObject& self = GetGameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.Child(i);
        if (!child.ActiveSelf())
            continue;
        auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform());
        if (!rect)
            continue;
        const LayoutElement* e = ElementOf(*rect);
        if (e && e->IgnoreLayout())
            continue;
        out.push_back(rect);
    }
    return out;
}

// The anchors are numbered row by row, three to a row, so the remainder gives the column and the
// quotient the row. MiddleRight is 5: 5 % 3 = 2 gives x = 1, and 5 / 3 = 1 gives y = 0.5. Values
// outside the enum fall back to the upper-left corner.
Vector2 LayoutGroup::AlignmentFactors() const {
    const int a = static_cast<int>(alignment_);
    if (a < 0 || a > 8)
        return {0, 0};
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// Whatever an Arrange reads from the children's sizes or elements has to be hashed here, or a
// change to it goes unnoticed. The children are hashed in order, so swapping two of them also
// triggers a pass; their positions are left out.
uint64_t LayoutGroup::Signature() const {
    Hash h;
    if (auto* self = dynamic_cast<const RectTransform*>(&GetTransform())) {
        const Vector2 size = self->Size();
        h.Float(size.x);
        h.Float(size.y);
    }
    for (const RectTransform* child : LayoutChildren()) {
        h.U32(child->GetGameObject().Id().index);
        // The generation tells a new object from an earlier one that had the same index.
        h.U32(child->GetGameObject().Id().generation);
        const Vector2 size = child->Size();
        h.Float(size.x);
        h.Float(size.y);
        if (const LayoutElement* e = ElementOf(*child)) {
            h.Float(e->PreferredWidth());
            h.Float(e->PreferredHeight());
            h.Float(e->FlexibleWidth());
            h.Float(e->FlexibleHeight());
        }
    }
    return h.h;
}

bool LayoutGroup::NeedsLayout() const {
    // A dirty group skips the hash, which walks all children.
    return dirty_ || Signature() != signature_;
}

void LayoutGroup::Apply() {
    auto* self = dynamic_cast<RectTransform*>(&GetTransform());
    if (!self) {
        Console::LogWarning("Layout group on '" + GetGameObject().Name() + "' needs a RectTransform");
        dirty_ = false;
        return;
    }
    Arrange(*self, LayoutChildren());
    dirty_ = false;
    // Taken after Arrange, since Arrange may resize the children. A hash from before it would
    // differ at the next check and cause a needless second pass.
    signature_ = Signature();
}

// ---- rows and columns ------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self, const std::vector<RectTransform*>& input) {
    std::vector<RectTransform*> children = input;
    if (reverse_)
        std::reverse(children.begin(), children.end());
    const Vector2 size = self.Size();
    const Padding p = GetPadding();
    const Vector2 align = AlignmentFactors();
    // Index 0 is x and 1 is y in the arrays below, so one body serves both rows and columns.
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const float inner[2] = {size.x - p.left - p.right, size.y - p.top - p.bottom};
    const float leading[2] = {p.left, p.top};  // distance from the left edge, from the top edge
    const float alignOf[2] = {align.x, align.y};
    auto axisValue = [](Vector2 v, int axis) { return axis == 0 ? v.x : v.y; };

    struct Slot {
        float size[2];
        float flexible;
    };
    std::vector<Slot> slots(children.size());
    float used = 0, flexibleSum = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const RectTransform& c = *children[i];
        const LayoutElement* e = ElementOf(c);
        const Vector2 current = c.Size();
        for (int axis = 0; axis < 2; ++axis) {
            const float preferred = e ? axisValue({e->PreferredWidth(), e->PreferredHeight()}, axis) : -1;
            // The preferred size counts only on a controlled axis and when it is set (not
            // negative); otherwise the child's current size is the base.
            slots[i].size[axis] = controlSize_[axis] && preferred >= 0 ? preferred : axisValue(current, axis);
        }
        float flex = e ? axisValue({e->FlexibleWidth(), e->FlexibleHeight()}, main) : -1;
        flex = std::max(flex, 0.0f);
        // Force expand gives each child a weight of at least 1, so children without a flexible
        // size also get a share.
        if (forceExpand_[main])
            flex = std::max(flex, 1.0f);
        slots[i].flexible = flex;
        used += slots[i].size[main];
        flexibleSum += flex;
    }
    if (!children.empty())
        used += spacing_ * static_cast<float>(children.size() - 1);
    // Negative when the children do not fit. Nothing is shrunk then; they keep their sizes and run
    // past the far padding.
    const float spare = inner[main] - used;

    float position = leading[main];
    // Alignment moves the whole line only if no child takes the spare room. With flexible children
    // that room is shared out below instead.
    if (spare > 0 && flexibleSum <= 0)
        position += spare * alignOf[main];
    const auto mainEdge = vertical_ ? RectTransform::Edge::Top : RectTransform::Edge::Left;
    const auto crossEdge = vertical_ ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        const Slot& s = slots[i];
        // Two 50-wide children with weight 1 and spacing 10 in an inner width of 300 use 110,
        // which leaves 190 spare. Each gets a room of 50 + 95 = 145, and the rooms start at 0 and
        // 155.
        const float room =
            s.size[main] + (spare > 0 && flexibleSum > 0 ? spare * s.flexible / flexibleSum : 0);
        // A controlled child fills its room. Any other keeps its size and is aligned inside it: 50
        // in a room of 145, centred, starts 47.5 in.
        const float mainSize = controlSize_[main] ? room : s.size[main];
        c.SetInsetAndSizeFromParentEdge(mainEdge, position + (room - mainSize) * alignOf[main], mainSize);

        // Filling the cross axis takes both control and force expand; otherwise the child keeps
        // its size and is only aligned.
        const float crossSize = controlSize_[cross] && forceExpand_[cross] ? inner[cross] : s.size[cross];
        c.SetInsetAndSizeFromParentEdge(
            crossEdge, leading[cross] + (inner[cross] - crossSize) * alignOf[cross], crossSize);
        position += room + spacing_;
    }
}

// ---- grid ------------------------------------------------------------------------------------

void GridLayoutGroup::Arrange(RectTransform& self, const std::vector<RectTransform*>& children) {
    const int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1.
    if (n == 0)
        return;
    const Vector2 size = self.Size();
    const Padding p = GetPadding();
    const Vector2 align = AlignmentFactors();
    const float innerW = size.x - p.left - p.right, innerH = size.y - p.top - p.bottom;
    const float stepX = cellSize_.x + spacing_.x, stepY = cellSize_.y + spacing_.y;

    // k cells take k * cell + (k - 1) * gap, so k is at most (room + gap) / (cell + gap). A room
    // of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding
    // errors from losing a cell that just fits, and a step of zero or less yields 1 instead of a
    // division.
    auto fit = [](float room, float cell, float gap) {
        return cell + gap > 0
                   ? std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))))
                   : 1;
    };
    int columns = 1, rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. The setter keeps
        // the count at 1 or more, so the divisor is not zero.
        rows = (n + columns - 1) / columns;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        columns = (n + rows - 1) / rows;
    } else {
        columns = fit(innerW, cellSize_.x, spacing_.x);
        rows = fit(innerH, cellSize_.y, spacing_.y);
    }
    // The cells actually used.
    int usedX, usedY;
    if (startAxis_ == GridAxis::Horizontal) {
        // The count along the start axis decides, and the other follows from the number of
        // children. Clamping to n keeps empty columns out of the block that is aligned: 3 children
        // with 5 columns make a block 3 wide.
        usedX = std::clamp(columns, 1, n);
        usedY = (n + usedX - 1) / usedX;
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = (n + usedY - 1) / usedY;
    }
    const float requiredW = usedX * cellSize_.x + (usedX - 1) * spacing_.x;
    const float requiredH = usedY * cellSize_.y + (usedY - 1) * spacing_.y;
    const float startX = p.left + (innerW - requiredW) * align.x;
    const float startY = p.top + (innerH - requiredH) * align.y;
    const int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == GridAxis::Horizontal) {
            x = i % usedX;
            y = i / usedX;
        } else {
            x = i / usedY;
            y = i % usedY;
        }
        // Odd corners are on the right and the last two are at the bottom. Mirroring the index
        // also moves an incomplete row: from the upper right, a single leftover child sits at the
        // right end.
        if (corner % 2 == 1)
            x = usedX - 1 - x;
        if (corner / 2 == 1)
            y = usedY - 1 - y;
        RectTransform& c = *children[static_cast<size_t>(i)];
        c.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, startX + stepX * static_cast<float>(x),
                                        cellSize_.x);
        c.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, startY + stepY * static_cast<float>(y),
                                        cellSize_.y);
    }
}

}  // namespace engine
