/*
 * Copies mediation adapter records field by field into the kit's own types, so analytics events
 * don't depend on the adapter's structs.
 */
#include "kit/ads/MediationRecords.h"

namespace kit {

// The result is shared as a pointer to const, so several events can carry one record without
// copying it.
AdInfoPtr ToAdInfo(const adapters::MediationAdInfo& info) {
    auto out = std::make_shared<MaxSdkAdInfo>();
    out->NetworkName = info.networkName;
    out->NetworkPlacement = info.networkPlacement;
    out->CreativeIdentifier = info.creativeIdentifier;
    out->Revenue = info.revenue;
    out->Placement = info.placement;
    out->AdUnitIdentifier = info.adUnitIdentifier;
    out->WaterfallName = info.waterfallName;
    out->WaterfallTestName = info.waterfallTestName;
    return out;
}

MaxSdkErrorInfo ToErrorInfo(const adapters::MediationErrorInfo& error) {
    // Filled by position, so the order of these values must follow the fields of MaxSdkErrorInfo.
    return MaxSdkErrorInfo{error.code, error.mediatedNetworkErrorCode, error.adLoadFailureInfo};
}

std::vector<MaxSdkNetworkInfo> ToNetworkInfos(const std::vector<adapters::MediatedNetwork>& networks) {
    std::vector<MaxSdkNetworkInfo> out;
    for (const adapters::MediatedNetwork& n : networks) {
        MaxSdkNetworkInfo info;
        info.Name = n.name;
        // The status crosses by its number, so both enums must number their states alike. Input
        // order and duplicates are kept.
        info.Status = static_cast<MaxSdkNetworkInfo::InitializationStatus>(static_cast<int>(n.status));
        out.push_back(std::move(info));
    }
    return out;
}

}  // namespace kit
