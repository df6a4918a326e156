#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "adapters/backend/Backend.h"

namespace engine {
class IRandomBytes;
}

namespace adapters {

class EmbeddedBackendServer;

// One device's connection to the embedded backend: its signed-in user, its databases with the
// documents it has seen (the cache), and the backend's functions. Main thread; answers that arrive
// after the client is gone are dropped.
class EmbeddedBackendClient : public IBackend {
public:
    ~EmbeddedBackendClient() override;
    EmbeddedBackendClient(const EmbeddedBackendClient&) = delete;
    EmbeddedBackendClient& operator=(const EmbeddedBackendClient&) = delete;

    IBackendAuth& Auth() override;
    IDocumentDatabase& Database(std::string_view name) override;
    IFunctionCaller& Functions() override;

private:
    friend class EmbeddedBackendServer;
    class EmbeddedAuth;
    class EmbeddedDatabase;
    class EmbeddedFunctions;

    EmbeddedBackendClient(EmbeddedBackendServer& server, std::string device, engine::IRandomBytes& randomBytes);

    // Runs the action on the main thread at the end of a frame, unless the client is gone by then.
    std::function<void(std::function<void()>)> Poster() const;
    std::optional<std::string> UserId() const;

    EmbeddedBackendServer& server_;
    std::string device_;
    engine::IRandomBytes& randomBytes_;
    uint64_t id_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<EmbeddedAuth> auth_;
    std::unique_ptr<EmbeddedFunctions> functions_;
    std::map<std::string, std::unique_ptr<EmbeddedDatabase>, std::less<>> databases_;
};

}  // namespace adapters
