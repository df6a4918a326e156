#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Enum.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

#define ANVIL_TEXT_ANCHOR(X) \
    X(UpperLeft, 0)          \
    X(UpperCenter)           \
    X(UpperRight) X(MiddleLeft) X(MiddleCenter) X(MiddleRight) X(LowerLeft) X(LowerCenter) X(LowerRight)
ANVIL_ENUM(TextAnchor, ANVIL_TEXT_ANCHOR)

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

// Sizes and preferences a child gives its layout group; -1 leaves a value unset.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    float PreferredWidth() const { return preferred_.x; }
    float PreferredHeight() const { return preferred_.y; }
    void SetPreferredSize(Vector2 size) { preferred_ = size; }
    float FlexibleWidth() const { return flexible_.x; }
    float FlexibleHeight() const { return flexible_.y; }
    void SetFlexibleSize(Vector2 size) { flexible_ = size; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ignoreLayout_ = false;
    Vector2 preferred_{-1, -1};
    Vector2 flexible_{-1, -1};
};

// Places the active children of its object (those without an ignoring LayoutElement) by anchoring
// them to its upper-left corner. The frame's layout pass (step 10) applies groups whose children,
// sizes or settings changed since their last pass, parents before children; Apply and
// UiSystem::ForceRebuildLayout apply at once.
class LayoutGroup : public Component {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding p) {
        padding_ = p;
        MarkDirty();
    }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) {
        alignment_ = a;
        MarkDirty();
    }
    void MarkDirty() { dirty_ = true; }
    // Lays out the children now.
    void Apply();
    // True when the children or the group changed since the last pass.
    bool NeedsLayout() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<RectTransform*> LayoutChildren() const;
    virtual void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) = 0;
    // 0, 0.5 or 1 along each axis (x from the left, y from the top).
    Vector2 AlignmentFactors() const;

private:
    uint64_t Signature() const;

    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool dirty_ = true;
    uint64_t signature_ = 0;
};

// A row (horizontal) or a column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        MarkDirty();
    }
    // Controlled children are sized by the group (preferred size, or the room they get).
    bool ChildControlWidth() const { return controlSize_[0]; }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlSize(bool width, bool height) {
        controlSize_[0] = width;
        controlSize_[1] = height;
        MarkDirty();
    }
    // Spare room is shared out among the children.
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpand(bool width, bool height) {
        forceExpand_[0] = width;
        forceExpand_[1] = height;
        MarkDirty();
    }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) {
        reverse_ = v;
        MarkDirty();
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) override;

private:
    bool vertical_;
    float spacing_ = 0;
    bool controlSize_[2] = {false, false};
    bool forceExpand_[2] = {true, true};
    bool reverse_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

#define ANVIL_GRID_CORNER(X) X(UpperLeft, 0) X(UpperRight) X(LowerLeft) X(LowerRight)
ANVIL_ENUM(GridCorner, ANVIL_GRID_CORNER)
#define ANVIL_GRID_AXIS(X) X(Horizontal, 0) X(Vertical)
ANVIL_ENUM(GridAxis, ANVIL_GRID_AXIS)
#define ANVIL_GRID_CONSTRAINT(X) X(Flexible, 0) X(FixedColumnCount) X(FixedRowCount)
ANVIL_ENUM(GridConstraint, ANVIL_GRID_CONSTRAINT)

// Cells of one size filled row by row (or column by column) from a start corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) {
        cellSize_ = s;
        MarkDirty();
    }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) {
        spacing_ = s;
        MarkDirty();
    }
    GridCorner StartCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner c) {
        startCorner_ = c;
        MarkDirty();
    }
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis a) {
        startAxis_ = a;
        MarkDirty();
    }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint c) {
        constraint_ = c;
        MarkDirty();
    }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) {
        constraintCount_ = n < 1 ? 1 : n;
        MarkDirty();
    }

protected:
    void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
