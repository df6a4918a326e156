#pragma once

#include <memory>
#include <vector>

#include "adapters/ads/AdMediationSdk.h"
#include "kit/analytics/AdEvents.h"

namespace kit {

// The mediation adapter's records as the kit's analytics records.
AdInfoPtr ToAdInfo(const adapters::MediationAdInfo& info);
MaxSdkErrorInfo ToErrorInfo(const adapters::MediationErrorInfo& error);
std::vector<MaxSdkNetworkInfo> ToNetworkInfos(const std::vector<adapters::MediatedNetwork>& networks);

}  // namespace kit
