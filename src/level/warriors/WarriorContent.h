#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The warriors' components as their unit templates name them, and the check of their attack clips:
// each workshop type at most once per animator.
void RegisterWarriorContent(engine::ContentRegistry& registry);

}  // namespace game
