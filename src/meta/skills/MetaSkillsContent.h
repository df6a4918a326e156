#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The arena skills' and the forge's records, windows and checks.
void RegisterMetaSkillsContent(engine::ContentRegistry& registry);

}  // namespace game
