#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "infrastructure/windows/WindowBase.h"

namespace game {

// The base of most panels and popups: opens with its content growing from 0.9 and the whole window
// fading in from 0.3, both with OutBack on unscaled time. A window without a canvas group gets one.
class WindowsWithContent : public WindowBase {
public:
    static constexpr float kContentStartScale = 0.9f;
    static constexpr float kStartAlpha = 0.3f;

    engine::Handle<engine::Transform> Content;
    engine::Handle<engine::CanvasGroup> CanvasGroup;

    // The content; the window itself when it has none.
    engine::Transform& TweenTransform() override;
    void Open() override;
};

}  // namespace game
