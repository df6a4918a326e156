#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Context;
class Engine;
class ResourceStore;
class Template;
class TemplateInstantiator;
class Transform;
}  // namespace engine

namespace game {

class ButtonStateSwitcher;
class DataReward;

// One reward of a league row or popup: the currency's icon and the amount.
class LeaderboardRewardWidget : public engine::Component {
public:
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _value;

    void Init(const std::shared_ptr<DataReward>& reward);
    std::string GetValueText() const;

    // A widget per reward record path under the parent; paths that hold no reward are passed over.
    static std::vector<engine::Handle<engine::GameObject>> Create(engine::Context& context, const engine::Template& widget,
                                                                  engine::Transform& parent,
                                                                  const std::vector<std::string>& rewards);

private:
    std::shared_ptr<DataReward> _dataReward;
};

// Destroys the objects that are still there and empties the list.
void DestroyAll(std::vector<engine::Handle<engine::GameObject>>& objects);
// The button a state switcher drives; none without either.
engine::Button* SwitcherButton(const engine::Handle<ButtonStateSwitcher>& switcher);

}  // namespace game
