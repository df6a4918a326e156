/*
 * Probes a list of addresses in a loop and raises an event when the online state flips. The
 * constructor joins each configured host with the path at the same position, and Initialize starts
 * the loop. Each round makes one pass over the addresses, compares the result with the stored flag
 * and then sleeps for the interval. Dispose cancels the token that the requests, the delay and the
 * loop share.
 */
#include "online/connectivity/InternetConnectionService.h"

#include <iterator>

#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Console.h"
#include "engine/net/HttpClient.h"

namespace game {

InternetConnectionService::InternetConnectionService(engine::HttpClient& http, const ConnectivitySettings& settings)
    : http_(http) {
    for (size_t i = 0; i < settings.Hosts.size(); ++i) {
        if (i >= std::size(kPaths)) {
            engine::Console::LogWarning("Connectivity: only four check hosts are probed");
            break;
        }
        TestUrls_.push_back(settings.Hosts[i] + kPaths[i]);
    }
}

void InternetConnectionService::Initialize() {
    (void)scope_.Start([this] { return CheckLoopAsync(_cts.Token()); });
}

void InternetConnectionService::Dispose() {
    _cts.Cancel();
}

engine::Task<void> InternetConnectionService::CheckLoopAsync(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const bool online = co_await CheckWithFallbackAsync(token);
        // A cancelled request also comes back as false, so without this check stopping the service
        // could be announced as going offline.
        if (token.IsCancellationRequested())
            co_return;
        // The flag starts as false, so a first pass that finds no connection raises nothing.
        if (online != HasInternet_) {
            HasInternet_ = online;
            onInternetChanged_.Raise(online);
        }
        try {
            co_await engine::Delay(_checkInterval, token);
        } catch (const engine::OperationCanceled&) {
            co_return;
        }
    }
}

engine::Task<bool> InternetConnectionService::CheckWithFallbackAsync(engine::CancellationToken token) {
    for (const std::string& url : TestUrls_) {
        if (co_await TryCheckUrlAsync(url, token))
            co_return true;
    }
    co_return false;
}

engine::Task<bool> InternetConnectionService::TryCheckUrlAsync(std::string url, engine::CancellationToken token) {
    engine::HttpRequest request;
    request.method = "HEAD";
    request.url = std::move(url);
    // The request facility takes whole seconds.
    request.timeoutSeconds = RequestTimeoutMs / 1000;
    try {
        const engine::HttpResponse response = co_await engine::WithCancellation(http_.SendAsync(request), token);
        // An unfollowed redirect such as 302 counts as online, 404 does not, and a status of 0 is
        // no answer.
        co_return response.done && response.failure == engine::HttpFailure::None && response.status > 0 &&
            response.status < 400;
    } catch (const engine::OperationCanceled&) {
        co_return false;
    }
}

}  // namespace game
