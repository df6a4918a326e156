#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The skill records, the skills window, its cards and the upgrade window, with the check of the
// skill records.
void RegisterSkillsContent(engine::ContentRegistry& registry);

}  // namespace game
