/*
 * Fills the content registry with the names that content files may use, tying each name to a C++
 * type and, where the type has fields to fill, to a function that reads them. The engine's
 * components go in first, then the start-up, loading and localization components, and then the
 * registry is handed to each area's own register function. Along the way it leaves a hook in the
 * registry that names the game's layers once there is an engine to work on.
 */
#include "infrastructure/content/GameContent.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "infrastructure/audio/AudioContent.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/helpers/InfrastructureComponents.h"
#include "infrastructure/installers/GameInstallers.h"
#include "infrastructure/scenes/Loading.h"
#include "infrastructure/settings/SettingsContent.h"
#include "infrastructure/shared/GameLayers.h"
#include "infrastructure/starters/GameStarter.h"
#include "infrastructure/starters/MetaBossStarter.h"
#include "infrastructure/starters/MetaGameStarter.h"
#include "infrastructure/widgets/WidgetComponents.h"
#include "infrastructure/windows/WindowsContent.h"
#include "kit/platform/PendravikLocalizationText.h"
#include "level/boosts/BoostsContent.h"
#include "level/boosts/BoostComponents.h"
#include "level/clothes/ClothesComponents.h"
#include "level/battle/BattleContent.h"
#include "level/siege/SiegeContent.h"
#include "level/warriors/WarriorContent.h"
#include "level/customers/CustomerComponents.h"
#include "level/favorite/FavoriteProductContent.h"
#include "level/income/IncomeContent.h"
#include "level/investor/InvestorContent.h"
#include "level/orders/OrderComponents.h"
#include "level/renovation/RenovationContent.h"
#include "level/skills/SkillsContent.h"
#include "level/staff/StaffComponents.h"
#include "level/traffic/TrafficComponents.h"
#include "level/units/UnitComponents.h"
#include "level/upgrades/UpgradesContent.h"
#include "level/wardrobe/WardrobeContent.h"
#include "level/widgets/LevelWidgetComponents.h"
#include "level/workshops/WorkshopContent.h"
#include "meta/MetaContent.h"
#include "progression/ProgressionContent.h"
#include "online/OnlineContent.h"

namespace game {

// Ties names to types; the field readers given here take a component and a reader, so they work on
// one component at a time. A new area needs its header above and a call in the list below, or its
// names stay unknown to the registry.
void RegisterGameContent(engine::ContentRegistry& registry) {
    engine::RegisterEngineComponents(registry.components);

    // Registered by name alone: no field reader is given, so this call maps no content fields. The
    // two meta starters below are the same.
    registry.components.Register<GameBootstrap>("GameBootstrap");
    // The quoted strings are the spelling used by content. A C++ member can be renamed freely, but
    // changing a string means changing the content that uses it.
    registry.components.Register<Loading>("Loading", [](Loading& l, engine::FieldReader& f) {
        // Links to an object and to a component have readers of their own; plain values go through
        // Read.
        f.ReadObject("content", l.content);
        f.ReadComponent("progressText", l.progressText);
        f.Read("keepAcrossLoads", l.keepAcrossLoads);
    });
    registry.components.Register<GameStarter>("GameStarter", [](GameStarter& s, engine::FieldReader& f) {
        f.Read("targetFrameRate", s.targetFrameRate);
        f.Read("offlineIncomeMaxHours", s.offlineIncomeMaxHours);
        f.Read("offlineIncomeMinMinutes", s.offlineIncomeMinMinutes);
    });
    registry.components.Register<MetaGameStarter>("MetaGameStarter");
    registry.components.Register<MetaBossStarter>("MetaBossStarter");
    // Only stored here, since no engine is at hand yet. The lambda captures nothing, so it stays
    // valid after this function returns. This is an assignment, not an addition, so further engine
    // preparation belongs inside this lambda.
    registry.prepareEngine = [](engine::Engine& engine) { GameLayers::Name(engine.GetLayers()); };
    // The class sits in the kit namespace, but its registered name carries no namespace, so the
    // short name has to be unique among the components.
    registry.components.Register<kit::PendravikLocalizationText>(
        "PendravikLocalizationText", [](kit::PendravikLocalizationText& t, engine::FieldReader& f) {
            f.Read("key", t.key);
            f.Read("textTransformation", t.textTransformation);
        });

    // From here on each area registers its own types; a new type goes into its area's function
    // rather than into this list.
    RegisterInfrastructureComponents(registry);
    // Takes only the installer part of the registry, while the other area functions take the whole
    // of it.
    RegisterGameInstallers(registry.installers);
    RegisterAudioContent(registry);
    RegisterWidgetComponents(registry);
    RegisterWindowsContent(registry);
    RegisterUnitComponents(registry);
    RegisterWorkshopContent(registry);
    RegisterLevelWidgetComponents(registry);
    RegisterOrderComponents(registry);
    RegisterRenovationContent(registry);
    RegisterStaffComponents(registry);
    RegisterCustomerComponents(registry);
    // The level's income: menu upgrades, skills and money boosts.
    RegisterUpgradesContent(registry);
    RegisterSkillsContent(registry);
    // Boosts are registered in two calls, this one and the next, and both are needed.
    RegisterBoostsContent(registry);
    RegisterBoostComponents(registry);
    RegisterClothesComponents(registry);
    RegisterWardrobeContent(registry);
    RegisterBattleContent(registry);
    // The level's income II: offline income, the investor and the favourite product.
    RegisterIncomeContent(registry);
    RegisterInvestorContent(registry);
    RegisterFavoriteProductContent(registry);
    RegisterWarriorContent(registry);
    RegisterSiegeContent(registry);
    // The settings and debug windows, and the life around the shop.
    RegisterSettingsContent(registry);
    RegisterTrafficComponents(registry);
    // The arena.
    RegisterMetaContent(registry);
    // Sub-tasks, renovation requirements, rewards and chests.
    RegisterProgressionContent(registry);
    // The backend's profile record and the connectivity check hosts.
    RegisterOnlineContent(registry);
}

}  // namespace game
