/*
 * Sizes a root canvas to the screen and combines the group settings that apply to a UI object.
 * Changing the render mode, reference resolution or match refits the canvas at once, using the
 * scale worked out from the screen's width and height ratios. Enabling and disabling keep the
 * counts of UI parts, and the UI system's canvas list, in step with the live components.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPart.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

void Canvas::SetReferenceResolution(Vector2 r) {
    // The negated test also rejects NaN. ScaleFactor divides by both numbers and takes logarithms,
    // so a bad value leaves the old resolution in place.
    if (!(r.x > 0 && r.y > 0)) {
        Console::LogWarning("Canvas '" + GetGameObject().Name() + "': reference resolution must be positive");
        return;
    }
    referenceResolution_ = r;
    FitToScreen();
}

void Canvas::SetMatchWidthOrHeight(float m) {
    match_ = m < 0 ? 0 : (m > 1 ? 1 : m);
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas() || renderMode_ != CanvasRenderMode::ScreenSpaceOverlay) {
        const Canvas* root = nullptr;
        for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
            // There is no break, so the topmost canvas wins. The call on it below goes no further:
            // it either computes the scale or, finding no canvas above, returns 1.
            if (const Canvas* c = o->GetComponent<Canvas>())
                root = c;
        }
        return root && root != this ? root->ScaleFactor() : 1.0f;
    }
    const Screen& s = GetEngine().GetScreen();
    // Between the width and the height ratio on a log scale, so that 0.5 favours neither.
    const float lw = std::log2(static_cast<float>(s.Width()) / referenceResolution_.x);
    const float lh = std::log2(static_cast<float>(s.Height()) / referenceResolution_.y);
    // A 2160x960 screen with a 1080x1920 reference gives lw = 1 and lh = -1. Match 0 yields 2,
    // match 1 yields 0.5, and 0.5 yields 1, where a plain average of the ratios would give 1.25.
    return std::exp2(lw + (lh - lw) * match_);
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>())
            return false;
    }
    return true;
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void Canvas::FitToScreen() {
    if (renderMode_ != CanvasRenderMode::ScreenSpaceOverlay || !IsRootCanvas())
        return;
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    const Screen& s = GetEngine().GetScreen();
    const float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
    const float k = ScaleFactor();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // Size times scale gives back the pixels: at 2160x3840 with the default reference, k is 2 and
    // the size 1080x1920. The centred pivot is why the position is half the screen.
    rect->SetSizeDelta({w / k, h / k});
    rect->SetAnchoredPosition({w / 2, h / 2});
    rect->SetLocalScale({k, k, k});
    rect->SetLocalRotation(Quaternion::Identity());
}

void Canvas::Awake() {
    if (!GetRectTransform()) {
        Console::LogError("Canvas on '" + GetGameObject().Name() +
                          "' needs a RectTransform (create the object with CreateObject<RectTransform>)");
    }
    FitToScreen();
}

void Canvas::OnEnable() {
    CountUiPart(*this, &RectTransform::UiParts::canvases, 1);
    GetEngine().Ui().AddCanvas(*this);
}

void Canvas::OnDisable() {
    // Must mirror OnEnable exactly, or the count drifts from the canvases that are enabled.
    CountUiPart(*this, &RectTransform::UiParts::canvases, -1);
    GetEngine().Ui().RemoveCanvas(*this);
}

void CanvasGroup::OnEnable() {
    CountUiPart(*this, &RectTransform::UiParts::groups, 1);
}
void CanvasGroup::OnDisable() {
    CountUiPart(*this, &RectTransform::UiParts::groups, -1);
}

GroupState GroupStateOf(const GameObject& object) {
    GroupState s;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->IsActiveAndEnabled())
                continue;
            s.alpha *= g->Alpha();
            s.interactable = s.interactable && g->Interactable();
            s.blocksRaycasts = s.blocksRaycasts && g->BlocksRaycasts();
            stop = stop || g->IgnoreParentGroups();
        }
        // Tested after all components of the object, so a group that ignores its parents still
        // applies itself and any sibling group. A disabled group is skipped above and cannot stop
        // the walk.
        if (stop)
            break;
    }
    return s;
}

void Mask::OnEnable() {
    CountUiPart(*this, &RectTransform::UiParts::masks, 1);
}
void Mask::OnDisable() {
    CountUiPart(*this, &RectTransform::UiParts::masks, -1);
}

}  // namespace engine
