/*
 * Binds the league services of a scene from one installer entry and registers that installer by
 * name. The leaderboard service is built from whole-app services, scene services and one setting
 * of the entry, and the task service is built on top of it. FirebaseServicesManager and
 * InternetConnectionService are required, and ProjectServicesInstaller binds them only when it was
 * given its online dependencies.
 */
#include "infrastructure/installers/OnlineInstallers.h"

#include "engine/di/Context.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/LeaderboardTaskService.h"
#include "online/profile/ProfileService.h"
#include "progression/rewards/RewardService.h"

namespace game {

namespace {

// The league's services of a scene; "showButton" puts the league button into the HUD.
void LeaderboardServiceInstaller(engine::Context& context, engine::FieldReader& f) {
    // Preset to false because the result of Read is not checked; a scene has to ask for the
    // button.
    bool showButton = false;
    f.Read("showButton", showButton);
    // showButton is a plain value handed over beside the listed services, not something looked up
    // in the context.
    context.Bind<LeaderboardService>()
        .Construct<FirebaseServicesManager, engine::Optional<RewardService>, engine::Optional<CustomizeService>,
                   engine::Optional<MetaUIManager>, WalletService, InternetConnectionService, engine::Engine,
                   engine::Optional<engine::ResourceStore>>(showButton);
    // Bound in the same entry because it requires the LeaderboardService above; only the profile
    // service may be missing.
    context.Bind<LeaderboardTaskService>().Construct<LeaderboardService, engine::Optional<ProfileService>>();
}

}  // namespace

void RegisterOnlineInstallers(engine::InstallerRegistry& registry) {
    registry.Register("LeaderboardServiceInstaller", LeaderboardServiceInstaller);
}

}  // namespace game
