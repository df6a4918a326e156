#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Something drawn in a UI tree: a colour, and whether pointer hits may land on it.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Whether masks above it clip it.
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool v) { maskable_ = v; }
    // The colour's alpha times the alphas of the canvas groups above.
    float EffectiveAlpha() const;
    RectTransform* GetRectTransform() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    bool maskable_ = true;
};

}  // namespace engine
