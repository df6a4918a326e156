/*
 * Names an event by its runtime type unless a subclass overrides it.
 */
#include "kit/analytics/IAnalyticsEvent.h"

#include <typeinfo>

#include "kit/core/ExceptionInfo.h"

namespace kit {

std::string IAnalyticsEvent::ToString() const {
    return ReadableTypeName(typeid(*this));
}

}  // namespace kit
