/*
 * Writes the connection state and the public profile, both taken from services in the app's
 * container, so no level is needed. When the Firebase manager or its current profile is missing,
 * defaults or the saved profile take their place.
 */
#include "app/OnlineDump.h"

#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/firebase/FirebaseServicesManager.h"

namespace app {

void DumpOnline(nlohmann::json& dump, engine::SceneManager& scenes) {
    engine::Context& app = scenes.GetContainer().App();
    auto* firebase = app.TryResolve<game::FirebaseServicesManager>();
    auto* connection = app.TryResolve<game::InternetConnectionService>();
    nlohmann::json online;
    // Without a manager the state reads as Created, the same as for a manager still in that state.
    online["state"] = std::string(
        game::FirebaseServicesManager::StateName(firebase ? firebase->State() : game::BackendState::Created));
    const std::optional<std::string> userId =
        firebase ? firebase->AuthenticationService().UserId() : std::nullopt;
    online["userId"] = userId ? nlohmann::json(*userId) : nlohmann::json();
    online["internet"] = connection && connection->HasInternet();
    dump["online"] = online;

    // The live profile wins over the saved one, and id, name and icon all come from the same
    // record.
    const game::UserData* current = firebase ? firebase->ProfileService().CurrentData() : nullptr;
    const game::UserData& user = current ? *current : game::SaveLoadService::Storage().GeneralData->UserData;
    dump["profile"] = {{"id", user.id ? nlohmann::json(*user.id) : nlohmann::json()},
                       {"name", user.name},
                       {"iconNum", user.iconNum}};
}

}  // namespace app
