/*
 * Picks the data service's configuration, or a static default that outlives the call.
 */
#include "kit/ads/ApplovinMaxConfig.h"

namespace kit {

const kit::AdConfig& ApplovinMaxConfig::AdConfig() const {
    static const kit::AdConfig defaults;
    return _dataService ? _dataService->AdConfig() : defaults;
}

}  // namespace kit
