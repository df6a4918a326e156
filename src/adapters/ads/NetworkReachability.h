#pragma once

#include <string_view>

namespace adapters {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
std::string_view NetworkReachabilityName(NetworkReachability reachability);

// The device's current network reachability. Main thread.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual NetworkReachability Current() const = 0;
};

// Always the same answer: the one the local settings name.
class FixedNetworkReachability : public INetworkReachability {
public:
    explicit FixedNetworkReachability(NetworkReachability value) : value_(value) {}
    // An unknown name reads as reachable by local network.
    explicit FixedNetworkReachability(std::string_view name);
    NetworkReachability Current() const override { return value_; }
    void Set(NetworkReachability value) { value_ = value; }

private:
    NetworkReachability value_;
};

}  // namespace adapters
