/*
 * Keeps the pending daily resets in one list shared by the whole process.
 */
#include "infrastructure/bootstrap/DailyResetFlags.h"

#include <algorithm>

namespace game {

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
std::vector<DailyResetType>& Flags() {
    static std::vector<DailyResetType> flags;
    return flags;
}
}  // namespace

void DailyResetFlags::AddFlags() {
    Flags().push_back(DailyResetType::MetaBossTickets);
}

bool DailyResetFlags::Contains(DailyResetType flag) {
    return std::find(Flags().begin(), Flags().end(), flag) != Flags().end();
}

// After two AddFlags calls, one Remove still leaves Contains true. The end test is needed because
// erasing the end iterator is undefined.
void DailyResetFlags::Remove(DailyResetType flag) {
    auto it = std::find(Flags().begin(), Flags().end(), flag);
    if (it != Flags().end())
        Flags().erase(it);
}

const std::vector<DailyResetType>& DailyResetFlags::Pending() {
    return Flags();
}

void DailyResetFlags::Reset() {
    Flags().clear();
}

}  // namespace game
