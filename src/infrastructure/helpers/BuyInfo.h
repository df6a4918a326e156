#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/UIContainerId.h"
#include "infrastructure/helpers/IUpgradeArrowFactory.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/ticks/MonoCache.h"

namespace game {

// The can-afford hint of a workshop or a button: every 0.15 s of game time it asks its predicate
// and shows one arrow window while the predicate holds. Switched off it stops asking; its arrow
// stays until the owner closes it.
class BuyInfo : public MonoCache, public ITick {
public:
    engine::Handle<engine::Transform> ArrowWidgetPoint;
    // The layer of a world-anchored arrow.
    UIContainerId ContainerId = UIContainerId::Low;
    // The arrow follows the point in the world instead of being placed inside the UI.
    bool IsWorldPos = false;
    float TimeInterval = 0.15f;

    void Inject(const engine::Resolver& resolver) override;

    // The first check comes one interval later.
    void Init(std::function<bool()> condition);
    void Check();
    void Close();
    void Tick() override;

    bool HasArrow() const { return Arrow() != nullptr; }

private:
    IUpgradeArrow* Arrow() const;

    IUpgradeArrowFactory* _workshopService = nullptr;
    float _timeRemaining = 0;
    engine::Handle<engine::Component> _arrowWidget;
    std::function<bool()> _condition;
};

}  // namespace game
