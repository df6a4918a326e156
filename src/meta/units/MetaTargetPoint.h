#pragma once

#include "infrastructure/helpers/Point.h"
#include "infrastructure/input/IClickable.h"

namespace game {

class NavigationService;

// A point of the arena a tap reports to the navigation service; nothing in the arena listens.
class MetaTargetPoint : public Point, public IClickable {
public:
    void Inject(const engine::Resolver& resolver) override;
    void OnClick() override;

private:
    NavigationService* navigation_ = nullptr;
};

}  // namespace game
