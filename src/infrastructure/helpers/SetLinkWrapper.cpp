/*
 * Destroys the linked object on disable; an empty handle does nothing.
 */
#include "infrastructure/helpers/SetLinkWrapper.h"

namespace game {

void SetLinkWrapper::OnDisable() {
    if (engine::GameObject* linked = _linkObj.Get())
        linked->Destroy();
}

}  // namespace game
