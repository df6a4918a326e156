#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

// Full black over everything: it fades in, runs its action 0.9 s after opening, fades out and closes
// after 1.4 s. Real time, so a switch also happens while the game stands still.
class MetaBlackScreenPanel : public WindowsWithContent {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.4f;

    engine::Handle<engine::Image> Image;

    void Init(std::function<void()> action);
    using WindowBase::Init;
};

}  // namespace game
