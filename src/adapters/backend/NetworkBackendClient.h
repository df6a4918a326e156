#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/backend/Backend.h"
#include "engine/data/JsonText.h"

namespace engine {
class Engine;
class HttpClient;
}  // namespace engine

namespace adapters {

// The backend interface over HTTPS to the shared backend's server (plain HTTP only to this
// machine). The sign-in token lives in `authFile` ({"uid", "token"}, owner-only) and is sent with
// every request but never logged. Reads that cannot reach the server answer from the cache (the
// last copy read or written); writes are not queued. Listeners poll every 5 s of real time and are
// not told of this client's own writes. Main thread; answers after the client is gone are dropped.
class NetworkBackendClient : public IBackend {
public:
    static constexpr double kTimeoutSeconds = 5;
    static constexpr double kPollSeconds = 5;

    // `servedDatabase` is the one database the server holds; others fail their calls.
    NetworkBackendClient(engine::Engine& engine, engine::HttpClient& http, std::string baseUrl,
                         std::filesystem::path authFile, std::string servedDatabase);
    ~NetworkBackendClient() override;
    NetworkBackendClient(const NetworkBackendClient&) = delete;
    NetworkBackendClient& operator=(const NetworkBackendClient&) = delete;

    IBackendAuth& Auth() override;
    IDocumentDatabase& Database(std::string_view name) override;
    IFunctionCaller& Functions() override;

    // Why the URL cannot be used (not HTTPS and not loopback), or "".
    static std::string CheckUrl(std::string_view url);

private:
    class NetworkAuth;
    class NetworkDatabase;
    class NetworkFunctions;

    // One request; `done` gets the answer's JSON, or the failure's text and whether the server
    // could not be reached at all.
    struct Failure {
        std::string message;
        bool unreachable = false;
    };
    void Request(const std::string& method, const std::string& path, const engine::Json* body,
                 std::function<void(const engine::Json&)> done, std::function<void(const Failure&)> failed);
    std::optional<std::string> Token() const;

    engine::Engine& engine_;
    engine::HttpClient& http_;
    std::string baseUrl_;
    std::string urlProblem_;
    std::string servedDatabase_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<NetworkAuth> auth_;
    std::unique_ptr<NetworkFunctions> functions_;
    std::map<std::string, std::unique_ptr<NetworkDatabase>, std::less<>> databases_;
};

}  // namespace adapters
