#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/widgets/Tab.h"

namespace game {

// A row of wear-slot tabs of which one is selected.
class TabsGroup : public engine::Component {
public:
    std::vector<engine::Handle<Tab>> Tabs;

    // A tab's click deselects every tab, then calls back with its slot and selects it.
    void Init(std::function<void(ItemContainer)> callback);
    // A slot no tab has leaves every tab deselected.
    void Select(ItemContainer container);
    void ResetTabs();
};

}  // namespace game
