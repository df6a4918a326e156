/*
 * Wires the close button to the panel once, when it starts.
 */
#include "level/wardrobe/panels/TotalBoostsPanel.h"

#include "level/wardrobe/panels/CloseOnTap.h"

namespace game {

void TotalBoostsPanel::Start() {
    CloseOnTap(CloseButton, *this);
}

}  // namespace game
