#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "meta/ui/MetaChestWidget.h"

namespace game {

// The chests offered after a win; taking one closes the panel.
class MetaChestsPanel : public WindowsWithContent {
public:
    std::vector<engine::Handle<MetaChestWidget>> ChestWidgets;

    void Init();
    using WindowBase::Init;
    // True for the first take of this panel only: two taps within the click delay both arrive.
    bool TryTake();

private:
    bool taken_ = false;
};

}  // namespace game
