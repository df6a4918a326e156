#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/backend/RateLimiter.h"

namespace httplib {
class Server;
}

namespace backend {

class PostgresBackend;

struct BackendHttpSettings {
    std::string tlsCert;  // both or neither: HTTPS with them
    std::string tlsKey;
    double playerRequestsPerSecond = 50;
    double playerBurst = 100;
    // "exceptionReceiver" without a token, per address.
    double anonymousReportsPerSecond = 0.2;
    double anonymousBurst = 5;
    // A kept-alive connection holds its thread, so there are as many as clients served at once.
    size_t threads = 64;
};

// The shared backend's JSON over HTTP(S), in front of PostgresBackend.
class BackendHttpServer {
public:
    static constexpr size_t kMaxBody = 64 * 1024;

    // Throws when the certificate or key cannot be loaded.
    BackendHttpServer(PostgresBackend& backend, const BackendHttpSettings& settings);
    ~BackendHttpServer();
    BackendHttpServer(const BackendHttpServer&) = delete;
    BackendHttpServer& operator=(const BackendHttpServer&) = delete;

    // Port 0 picks one; the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Blocks until Stop.
    void Listen();
    void Stop();
    bool Running() const;
    bool Tls() const { return tls_; }

private:
    void Routes();

    PostgresBackend& backend_;
    BackendHttpSettings settings_;
    bool tls_ = false;
    RateLimiter players_;
    RateLimiter anonymous_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace backend
