/*
 * Converts between reachability values and their names; the constructor searches with the same
 * function that produces the names, so both directions agree.
 */
#include "adapters/ads/NetworkReachability.h"

namespace adapters {

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Values outside the enumerators count as offline.
    return "NotReachable";
}

FixedNetworkReachability::FixedNetworkReachability(std::string_view name)
    : value_(NetworkReachability::ReachableViaLocalAreaNetwork) {
    for (NetworkReachability r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                                  NetworkReachability::ReachableViaLocalAreaNetwork}) {
        // The match is exact and case-sensitive: "notreachable" matches nothing and leaves the
        // local-area default in place.
        if (NetworkReachabilityName(r) == name)
            value_ = r;
    }
}

}  // namespace adapters
