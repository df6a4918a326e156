/*
 * Prepares the chest widgets and lets a single take through.
 */
#include "meta/ui/MetaChestsPanel.h"

#include "meta/ui/MetaChestWidget.h"

namespace game {

void MetaChestsPanel::Init() {
    for (const auto& handle : ChestWidgets) {
        if (MetaChestWidget* widget = handle.Get())
            widget->InitOffer();
    }
    // A second pass after the rolls, since Init hides rewards whose count is 0.
    for (const auto& handle : ChestWidgets) {
        if (MetaChestWidget* widget = handle.Get())
            widget->Init();
    }
}

bool MetaChestsPanel::TryTake() {
    if (taken_)
        return false;
    taken_ = true;
    return true;
}

}  // namespace game
