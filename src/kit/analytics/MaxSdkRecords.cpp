/*
 * Turns mediation records into text: an ad record into one bracketed line, a consent status into
 * its enumerator name.
 */
#include "kit/analytics/MaxSdkRecords.h"

#include <fmt/format.h>

namespace kit {

// The two optional waterfall names are left out of the text.
std::string MaxSdkAdInfo::ToString() const {
    return fmt::format(
        "[AdInfo adUnitIdentifier: {0}, networkName: {1}, networkPlacement: {2}, creativeIdentifier: {3}, "
        "placement: {4}, revenue: {5}]",
        AdUnitIdentifier, NetworkName, NetworkPlacement, CreativeIdentifier, Placement, Revenue);
}

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Reached just for a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace kit
