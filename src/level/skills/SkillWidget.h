#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {
class ResourceStore;
}

namespace game {

class ButtonWithText;
class DataSkill;
class SwitchSpritesWithIcon;

// A skill's card: its icon, a question mark while it is locked, else its level or "MAX".
class SkillWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::GameObject> Question;
    engine::Handle<ButtonWithText> Button;
    engine::Handle<SwitchSpritesWithIcon> SwitchSprites;

    void Inject(const engine::Resolver& resolver) override;

    // Without an action the card takes no taps. A locked card's tap does nothing.
    void Init(const DataSkill& skill, std::function<void()> action);
    void Refresh();

    const game::DataSkill* DataSkill() const { return _dataSkill; }

private:
    const game::DataSkill* _dataSkill = nullptr;  // static data of the scene, which outlives its windows
    engine::ResourceStore* store_ = nullptr;
};

}  // namespace game
