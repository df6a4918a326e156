#pragma once

namespace game {

// The highest level another player's item snapshot may claim; higher ones are read as this.
inline constexpr int kMaxProfileItemLevel = 9999;

}  // namespace game
