/*
 * Combines a graphic's own alpha with its canvas groups, counts enabled graphics, and sets an
 * image's fill and native size.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPart.h"

namespace engine {

float Graphic::EffectiveAlpha() const {
    return color_.a * GroupStateOf(GetGameObject()).alpha;
}

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void Graphic::OnEnable() {
    CountUiPart(*this, &RectTransform::UiParts::graphics, 1);
}
void Graphic::OnDisable() {
    CountUiPart(*this, &RectTransform::UiParts::graphics, -1);
}

void Image::SetFillAmount(float amount) {
    // NaN fails both comparisons below and would pass through the clamp.
    if (std::isnan(amount))
        amount = 0;
    fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    RectTransform* rect = GetRectTransform();
    if (!rect) {
        Console::LogWarning("Image on '" + GetGameObject().Name() + "' has no RectTransform to size");
        return;
    }
    const float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : Canvas::kReferencePixelsPerUnit;
    // Canvas units per sprite pixel: a 256x128 sprite at 200 pixels per unit gives k = 0.5 and a
    // size of 128x64.
    const float k = Canvas::kReferencePixelsPerUnit / ppu;
    // With both anchors at one point the size delta is the size itself, whatever the parent's
    // size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({sprite_->width * k, sprite_->height * k});
}

}  // namespace engine
