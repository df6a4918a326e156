/*
 * Runs a layout group's Apply immediately, within the call.
 */
#include "infrastructure/helpers/LayoutExtensions.h"

#include "engine/ui/LayoutGroup.h"

namespace game {

void LayoutExtensions::FixPos(engine::LayoutGroup& group) {
    group.Apply();
}

}  // namespace game
