#pragma once

#include <vector>

#include "infrastructure/enums/DailyResetType.h"

namespace game {

// Daily resets waiting to be handled, in process memory only. The same flag may be pending twice.
class DailyResetFlags {
public:
    static void AddFlags();
    static bool Contains(DailyResetType flag);
    // One entry of the flag.
    static void Remove(DailyResetType flag);
    static const std::vector<DailyResetType>& Pending();
    // Back to a fresh process. For tests.
    static void Reset();
};

}  // namespace game
