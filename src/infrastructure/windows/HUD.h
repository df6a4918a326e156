#pragma once

#include "infrastructure/windows/WindowBase.h"

namespace game {

// The HUD window: the one window that closing the last window and closing all leave open.
class HUD : public WindowBase {};

}  // namespace game
