/*
 * Loads the profile's static record and answers lookups on it, with a fallback for a bad icon
 * index or an empty icon list.
 */
#include "online/profile/DataProfile.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"

namespace game {

DataProfile DataProfile::Load(engine::ResourceStore& resources) {
    DataProfile record;
    resources.LoadRecord(AssetPath::DataProfile, record);
    return record;
}

std::string DataProfile::DefaultName(engine::IRandom& random) const {
    return _defaultName + std::to_string(random.Range(1, 1000));
}

const std::string& DataProfile::GetIcon(int index) const {
    // Static, so the reference returned stays valid after the call.
    static const std::string none;
    if (_icons.empty())
        return none;
    // With 5 icons, index -1 gives the first and 9 the last. The empty check must come first, as
    // clamp needs a lower bound no greater than the upper.
    return _icons[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_icons.size()) - 1))];
}

}  // namespace game
