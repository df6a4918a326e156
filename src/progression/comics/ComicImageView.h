#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace game {

// One picture of a comic page: it fades in while sliding up into the place it stands at creation.
class ComicImageView : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> CanvasGroup;
    float fadeDuration = 0.3f;
    float moveOffset = 20;

    // Invisible, in its place.
    void Hide();
    // The fade and the slide as one sequence on unscaled time.
    engine::Tween Appear();

protected:
    void Awake() override;

private:
    engine::Vector3 target_;
};

// A comic page: its pictures in the order they appear.
class ComicPageView : public engine::Component {
public:
    std::vector<engine::Handle<ComicImageView>> Images;
};

}  // namespace game
