#include "kit/analytics/KitEvents.h"

#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/core/Zelvanto.h"

namespace kit {

namespace {
float ProcessNow() {
    return Zelvanto::Installed() ? Zelvanto::Time().GetSecondsSinceProcessStarted() : 0.f;
}
float ActivityNow() {
    return Zelvanto::Installed() ? Zelvanto::Time().GetSecondsSinceActivityCreation() : 0.f;
}
}  // namespace

LoadTimeInfoEvent::LoadTimeInfoEvent() : processTime_(ProcessNow()), activityTime_(ActivityNow()) {}

FirebaseEventBuilder& LoadTimeInfoEvent::AddLoadTimeInfo(FirebaseEventBuilder& builder) const {
    builder.AddParameter("process_time", static_cast<double>(processTime_));
    return builder.AddParameter("activity_time", static_cast<double>(activityTime_));
}

}  // namespace kit
