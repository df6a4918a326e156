#pragma once

#include "infrastructure/helpers/IUpgradeArrowFactory.h"
#include "infrastructure/windows/WorldElement.h"

namespace game {

// The bouncing arrow of a can-afford hint: placed inside its parent, or following a world point.
class UpgradeArrowWidget : public WorldElement, public IUpgradeArrow {
public:
    engine::Component& Window() override { return *this; }
    using WorldElement::Init;
    void Init(engine::Vector3 worldPosition, bool isTicked) override;
    void Close() override { WorldElement::Close(); }
    void LateTick() override;

    bool IsTicked() const { return _isTicked; }

private:
    bool _isTicked = false;
};

}  // namespace game
