#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The level's world widgets and HUD counters that templates may name, and the check of their
// window records.
void RegisterLevelWidgetComponents(engine::ContentRegistry& registry);

// The world widgets open once per order, item or staff member, so their records keep them out of
// the registry, name a layer (their callers leave the choice to the record) and make that widget.
// The workshop cards and the arrow are registered instead.
void CheckLevelWidgetRecords(engine::ContentCheckContext& context);

}  // namespace game
