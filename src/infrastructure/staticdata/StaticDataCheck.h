#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The rules of the static data that the files alone do not show: every record of a kind's folder
// is keyed by that kind and no key is used twice; a sprite or effect id occurs once; every sprite
// and template a record names exists, and a keyed record's template carries its component.
void CheckStaticData(engine::ContentCheckContext& context);

}  // namespace game
