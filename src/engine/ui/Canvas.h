#pragma once

#include "engine/data/Enum.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

#define ANVIL_CANVAS_RENDER_MODE(X) X(ScreenSpaceOverlay, 0) X(WorldSpace)
ANVIL_ENUM(CanvasRenderMode, ANVIL_CANVAS_RENDER_MODE)

// The root of a UI tree. A screen-space root canvas covers the screen: its rectangle is sized and
// scaled so that the reference resolution fits the screen (matching width, height or between), and
// its world units are pixels. A nested canvas with its own sorting is drawn, and hit, in its own
// sort order; otherwise it belongs to the canvas above it. World-space canvases are placed by their
// transform and take no pointer input.
class Canvas : public Component {
public:
    static constexpr float kReferencePixelsPerUnit = 100;

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode);
    // Higher draws on top.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);

    // Canvas units to pixels.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // Draws and takes hits in its own order: a root, or nested with its own sorting.
    bool IsSortingLayer() const { return IsRootCanvas() || overrideSorting_; }
    RectTransform* GetRectTransform() const;
    // Fits a screen-space root to the screen (done at awake, when the screen changes and before
    // every hit test and layout pass).
    void FitToScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 referenceResolution_{1080, 1920};
    float match_ = 0;
};

// Alpha and input of a subtree: alphas multiply down the tree, and a group that is not interactable
// or does not block raycasts switches that off for everything below, unless a lower group ignores
// its parents.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// The combined state of the enabled canvas groups over an object (the object itself included).
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

// Hides what lies outside its rectangle, for drawing and for pointer hits.
class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
