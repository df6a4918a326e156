#include "infrastructure/ticks/TimerInfo.h"

namespace game {

void TimerInfo::CreateTimer(float /*seconds*/) {}

}  // namespace game
