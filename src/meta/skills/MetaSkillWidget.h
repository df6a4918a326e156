#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace engine {
class ResourceStore;
}

namespace game {

class ButtonWithText;
class MetaDataSkill;
class SwitchSprites;

// An arena skill's card: "Open" while locked, "MAX" at the top, else its level.
class MetaSkillWidget : public engine::Component {
public:
    engine::Handle<ButtonWithText> ButtonWithTextHandle;
    engine::Handle<engine::Image> Icon;
    std::vector<engine::Handle<SwitchSprites>> SwitchSpritesList;

    void Inject(const engine::Resolver& resolver) override;

    // Without an action the card takes no taps.
    void Init(const MetaDataSkill& skill, std::function<void()> action);
    void Refresh();

    const MetaDataSkill* DataSkill() const { return _dataSkill; }

private:
    const MetaDataSkill* _dataSkill = nullptr;  // static data, which outlives the windows
    engine::ResourceStore* store_ = nullptr;
};

}  // namespace game
