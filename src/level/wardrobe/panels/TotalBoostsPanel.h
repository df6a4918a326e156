#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

// The sums of the worn items' boosts (a TotalBoostsInfo in its template).
class TotalBoostsPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Button> CloseButton;

protected:
    void Start() override;
};

}  // namespace game
