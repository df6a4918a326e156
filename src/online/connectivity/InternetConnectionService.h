#pragma once

#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScope.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "online/connectivity/ConnectivitySettings.h"

namespace engine {
class HttpClient;
}

namespace game {

// Whether the device reaches the internet: a pass over the check addresses every 10 s after the
// previous pass ends, each a HEAD request; the first that answers below 400 means online.
class InternetConnectionService : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr int RequestTimeoutMs = 1500;
    // The probe paths, in order; position i goes with the i-th check host.
    static constexpr const char* kPaths[] = {"/generate_204", "", "/connecttest.txt", "/internet"};

    InternetConnectionService(engine::HttpClient& http, const ConnectivitySettings& settings);

    void Initialize() override;
    void Dispose() override;

    bool HasInternet() const { return HasInternet_; }
    engine::Event<bool>& OnInternetChanged() { return onInternetChanged_; }
    const std::vector<std::string>& TestUrls() const { return TestUrls_; }

    engine::Task<bool> CheckWithFallbackAsync(engine::CancellationToken token);
    engine::Task<bool> TryCheckUrlAsync(std::string url, engine::CancellationToken token);

private:
    engine::Task<void> CheckLoopAsync(engine::CancellationToken token);

    engine::HttpClient& http_;
    std::vector<std::string> TestUrls_;
    double _checkInterval = 10;
    bool HasInternet_ = false;
    engine::Event<bool> onInternetChanged_;
    engine::CancellationTokenSource _cts;
    engine::TaskScope scope_;  // last: its frames go first
};

}  // namespace game
