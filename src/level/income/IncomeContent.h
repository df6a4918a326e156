#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The offline income window.
void RegisterIncomeContent(engine::ContentRegistry& registry);

}  // namespace game
