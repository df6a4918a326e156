#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class MainTask;

// One requirement line of the renovate window: the bullet and the description, coloured and
// ticked by whether the requirement is met.
class LevelTaskWidget : public engine::Component {
public:
    engine::Handle<engine::Text> TextMesh;
    engine::Handle<engine::GameObject> CheckIcon;
    engine::Color EnabledColor = engine::Color::White();
    engine::Color DisabledColor = engine::Color::White();

    void Init(const MainTask& task);
};

}  // namespace game
