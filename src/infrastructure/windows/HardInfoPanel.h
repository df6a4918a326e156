/*
 * Adds no members to WindowsWithContent, only a type of its own.
 */
#pragma once

#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class HardInfoPanel : public WindowsWithContent {};

}  // namespace game
