/*
 * Picks the backend from the settings and builds the objects it depends on in order, then hands
 * out one client for either case. A non-empty Url leads to a network client over HTTP; an empty
 * one starts the embedded server, binds its functions and connects a client to it.
 */
#include "app/BackendChoice.h"

#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/BackendLeagues.h"
#include "adapters/backend/EmbeddedBackendClient.h"
#include "adapters/backend/EmbeddedBackendServer.h"
#include "adapters/backend/NetworkBackendClient.h"
#include "engine/net/HttpClient.h"

namespace app {

BackendChoice::BackendChoice(engine::Engine& engine, const game::BackendSettings& settings,
                             const std::filesystem::path& dataFolder, engine::IRandomBytes& randomBytes) {
    const std::string database(adapters::BackendFunctions::kGameDatabase);
    if (!settings.Url.empty()) {
        http_ = std::make_unique<engine::HttpClient>(engine);
        client_ = std::make_unique<adapters::NetworkBackendClient>(
            engine, *http_, settings.Url,
            dataFolder / adapters::EmbeddedBackendServer::kFolder / "auth.json", database);
        // Leaves server_ and schedule_ null; the http_ set above is what makes Shared() true.
        return;
    }
    server_ = std::make_unique<adapters::EmbeddedBackendServer>(engine, dataFolder);
    adapters::BackendFunctions::BindAll(*server_);
    // The backend's weekly league reset, checked now and every minute of the clock.
    schedule_ = std::make_unique<adapters::LeagueWeekSchedule>(engine, *server_, database);
    client_ = server_->Connect("device", randomBytes);
}

BackendChoice::~BackendChoice() {
    // Clients before their server, the schedule before the server.
    client_.reset();
    // After this body the remaining members go in reverse order of declaration, http_ and then
    // server_, so the server outlives both of its users.
    schedule_.reset();
}

}  // namespace app
