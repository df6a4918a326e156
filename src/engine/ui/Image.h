#pragma once

#include "engine/data/Enum.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

#define ANVIL_IMAGE_TYPE(X) X(Simple, 0) X(Sliced) X(Tiled) X(Filled)
ANVIL_ENUM(ImageType, ANVIL_IMAGE_TYPE)
#define ANVIL_FILL_METHOD(X) X(Horizontal, 0) X(Vertical) X(Radial90) X(Radial180) X(Radial360)
ANVIL_ENUM(FillMethod, ANVIL_FILL_METHOD)

// A sprite in a rectangle; a filled image shows only `fill amount` of it, cut by its fill method.
// Sprites belong to the resources, which outlive every scene.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    ImageType Type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // Which edge or corner the fill starts from (0 is left, bottom or the first corner).
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // 0..1; values outside are clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // Sizes the rectangle to the sprite's pixels in canvas units; without a sprite, nothing.
    void SetNativeSize();

private:
    const Sprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace engine
