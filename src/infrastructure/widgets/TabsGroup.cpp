/*
 * Gives each live tab two click listeners, one that resets the whole row and one that reports the
 * slot and selects.
 */
#include "infrastructure/widgets/TabsGroup.h"

namespace game {

void TabsGroup::Init(std::function<void(ItemContainer)> callback) {
    for (const auto& handle : Tabs) {
        Tab* tab = handle.Get();
        if (!tab)
            continue;
        // Added before the slot listener: a reset that ran after it would undo the new selection.
        tab->Init([self = engine::Handle<TabsGroup>(this)] {
            if (TabsGroup* group = self.Get())
                group->ResetTabs();
        });
        tab->Init(callback);
    }
}

void TabsGroup::Select(ItemContainer container) {
    for (const auto& handle : Tabs) {
        if (Tab* tab = handle.Get()) {
            tab->ResetTab();
            tab->Select(container);
        }
    }
}

void TabsGroup::ResetTabs() {
    for (const auto& handle : Tabs) {
        if (Tab* tab = handle.Get())
            tab->ResetTab();
    }
}

}  // namespace game
