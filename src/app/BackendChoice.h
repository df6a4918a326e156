#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "adapters/backend/Backend.h"
#include "online/backend/BackendSettings.h"

namespace engine {
class Engine;
class HttpClient;
class IRandomBytes;
}  // namespace engine

namespace adapters {
class EmbeddedBackendServer;
class LeagueWeekSchedule;
}  // namespace adapters

namespace app {

// The backend the game talks to, with what it needs kept alive: the shared backend's client when
// a server is named, else the embedded backend with its weekly schedule.
class BackendChoice {
public:
    BackendChoice(engine::Engine& engine, const game::BackendSettings& settings, const std::filesystem::path& dataFolder,
                  engine::IRandomBytes& randomBytes);
    ~BackendChoice();
    BackendChoice(const BackendChoice&) = delete;
    BackendChoice& operator=(const BackendChoice&) = delete;

    adapters::IBackend& Client() { return *client_; }
    bool Shared() const { return http_ != nullptr; }

private:
    std::unique_ptr<adapters::EmbeddedBackendServer> server_;
    std::unique_ptr<adapters::LeagueWeekSchedule> schedule_;
    std::unique_ptr<engine::HttpClient> http_;
    std::unique_ptr<adapters::IBackend> client_;  // first to go
};

}  // namespace app
