#pragma once

#include <memory>
#include <vector>

#include "kit/analytics/IAnalyticsEvent.h"

namespace kit {

// The kit's own handlers, one per kit event type, in their registration order.
std::vector<std::shared_ptr<IAnalyticsEventHandler>> CreateKitEventHandlers();

}  // namespace kit
