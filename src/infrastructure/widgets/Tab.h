#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "infrastructure/enums/ItemContainer.h"

namespace game {

// A tab button standing for one wear slot. Selected it shows its select sprite and grows to 1.15,
// and its row makes room for it as it grows.
class Tab : public engine::Component {
public:
    static constexpr float SELECTED_SCALE = 1.15f;
    static constexpr float SELECT_SECONDS = 0.3f;

    game::ItemContainer ItemContainer = game::ItemContainer::None;
    engine::Handle<engine::Button> Button;
    // The row that holds the tabs.
    engine::Handle<engine::HorizontalLayoutGroup> HorizontalLayout;
    const engine::Sprite* SelectSprite = nullptr;
    const engine::Sprite* DeselectSprite = nullptr;

    // Each adds one click listener with the tap sound, acting 0.1 s of real time after the click:
    // this one calls back with the tab's slot and then selects the tab.
    void Init(std::function<void(game::ItemContainer)> callback);
    void Init(std::function<void()> callback);
    // The deselect sprite and a scale of 1 at once.
    void ResetTab();
    // Only the tab of that slot reacts.
    void Select(game::ItemContainer container);

private:
    void SetSprite(const engine::Sprite* sprite);

    engine::Tween _selectTween;
};

}  // namespace game
