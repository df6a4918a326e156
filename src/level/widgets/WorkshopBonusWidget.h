#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowBase.h"
#include "level/workshops/WorkshopWindows.h"

namespace game {

// A bonus text of the upgrade card: shown, then gone after a second of game time.
class WorkshopBonusWidget : public WindowBase, public IWorkshopBonusWidget {
public:
    static constexpr double kShowSeconds = 1;

    engine::Handle<engine::Text> TextMesh;

    using WindowBase::Init;
    void Init(const std::string& text) override;
};

}  // namespace game
