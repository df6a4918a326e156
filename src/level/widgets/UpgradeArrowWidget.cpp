/*
 * Places an arrow at a world point and opens it; the base late tick runs only for a ticked arrow.
 */
#include "level/widgets/UpgradeArrowWidget.h"

#include "engine/scene/Transform.h"

namespace game {

void UpgradeArrowWidget::Init(engine::Vector3 worldPosition, bool isTicked) {
    // Set directly, since an unticked arrow gets no base LateTick to place it later.
    GetTransform().SetPosition(worldPosition);
    _targetPosition = worldPosition;
    _isTicked = isTicked;
    Open();
}

void UpgradeArrowWidget::LateTick() {
    if (_isTicked)
        WorldElement::LateTick();
}

}  // namespace game
