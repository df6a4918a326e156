/*
 * Binds the battle, boss, equipment, ability and reward services of a scene, one installer
 * function for each scene entry. A function receives the context and the entry's settings, and
 * tells the context which service to bind and what to construct it from. Two chains tie the
 * services together: MetaDataInstaller supplies the MetaDataScene that the camera, factory, game
 * and both battle services take, and the stats service feeds the equipment service, which feeds
 * skills and forge. RegisterMetaInstallers gives the functions the names by which they are looked
 * up.
 */
#include "infrastructure/installers/MetaInstallers.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/input/ChangeCameraService.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/UIManager.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/battle/MetaGameFactory.h"
#include "meta/battle/MetaGameService.h"
#include "meta/boss/MetaBossBattleService.h"
#include "meta/boss/MetaBossService.h"
#include "monetization/AdInterstitialManager.h"
#include "level/wallet/WalletService.h"
#include "meta/abilities/AbilityService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/forge/MetaForgeService.h"
#include "meta/skills/MetaSkillsService.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "progression/daily/DailyRewardService.h"
#include "progression/rewards/RewardService.h"

namespace game {

namespace {

using Install = void (*)(engine::Context&, engine::FieldReader&);

// The arena scene's MetaDataScene, an object of the scene.
void MetaDataInstaller(engine::Context& context, engine::FieldReader& f) {
    engine::Handle<MetaDataScene> data;
    // Two failures end here: the field cannot be read, or it reads but leaves the handle empty.
    // Either way nothing is bound, so the services that list MetaDataScene get none from this
    // installer.
    if (!f.ReadComponent("metaDataScene", data) || !data) {
        engine::Console::LogError("MetaDataInstaller: its settings name no MetaDataScene of the scene");
        return;
    }
    // The instance is the scene's own component, passed by reference and not made here.
    context.Bind<MetaDataScene>().FromInstance(*data);
}

void ChangeCameraServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // Needs the MetaDataScene of MetaDataInstaller as well as the scene's DataScene, so a scene
    // that names this installer needs both.
    context.Bind<ChangeCameraService>().Construct<DataScene, InputService, MetaDataScene>();
}

void MetaCharacterStatsInstaller(engine::Context& context, engine::FieldReader&) {
    // No Construct list: the service takes nothing from the context, which makes it the start of
    // the stats, equipment, skills and forge chain.
    context.Bind<MetaCharacterStatsService>();
}

void MetaCharacterEquipInstaller(engine::Context& context, engine::FieldReader&) {
    // The window manager is asked for as Optional, while static data and the stats service are
    // plain requirements.
    context.Bind<MetaCharacterEquipService>()
        .Construct<engine::Optional<MetaUIManager>, StaticDataService, MetaCharacterStatsService>();
}

void MetaGameFactoryInstaller(engine::Context& context, engine::FieldReader&) {
    // Takes the context itself and the template instantiator besides the data, unlike the services
    // that only list other services.
    context.Bind<MetaGameFactory>()
        .Construct<StaticDataService, MetaDataScene, engine::Context, engine::TemplateInstantiator,
                   engine::Engine>();
}

void MetaGameInstaller(engine::Context& context, engine::FieldReader&) {
    // Here MetaUIManager is required, not Optional as in the equipment, skills and forge services;
    // only the audio manager may be missing.
    context.Bind<MetaGameService>()
        .Construct<MetaDataScene, UIManager, MetaUIManager, engine::Optional<AudioManager>,
                   ChangeCameraService, SceneLoader>();
}

void MetaBattleServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // Bound under the IMetaBattleService interface too, which MetaBossBattleServiceInstaller also
    // uses. A scene therefore picks its kind of battle by which of the two installers it names.
    context.Bind<MetaBattleService>()
        .As<IMetaBattleService>()
        .Construct<MetaGameFactory, MetaDataScene, MetaUIManager, MetaGameService, RoutineRunner,
                   engine::Context>();
}

void DailyRewardServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // RewardService is required here, whereas MetaBossService asks for it as Optional.
    context.Bind<DailyRewardService>()
        .Construct<RewardService, engine::Engine, engine::Optional<MetaUIManager>,
                   engine::Optional<engine::ResourceStore>>();
}

void MetaSkillsServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // Takes the equipment service, so a scene with this installer also needs
    // MetaCharacterEquipInstaller and, through it, MetaCharacterStatsInstaller.
    context.Bind<MetaSkillsService>()
        .Construct<StaticDataService, engine::Optional<MetaUIManager>, MetaCharacterEquipService>();
}

void MetaForgeServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // The end of the chain: it needs both the equipment and the skills service. Wallet, routine
    // runner and engine are required too; the window manager and the resource store are Optional.
    context.Bind<MetaForgeService>()
        .Construct<MetaCharacterEquipService, engine::Optional<MetaUIManager>, MetaSkillsService, WalletService,
                   RoutineRunner, engine::Engine, engine::Optional<engine::ResourceStore>>();
}

void AbilityServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // Depends on the engine alone, so it can be installed without the other services of this
    // group.
    context.Bind<AbilityService>().Construct<engine::Engine>();
}

void MetaBossServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // Windows, rewards, interstitials and resources are all Optional here; static data, the scene
    // loader, the engine and the context are not.
    context.Bind<MetaBossService>()
        .Construct<StaticDataService, SceneLoader, engine::Engine, engine::Context, engine::Optional<MetaUIManager>,
                   engine::Optional<RewardService>, engine::Optional<AdInterstitialManager>,
                   engine::Optional<engine::ResourceStore>>();
}

void MetaBossBattleServiceInstaller(engine::Context& context, engine::FieldReader&) {
    // The boss counterpart of MetaBattleService behind the same interface. It takes
    // MetaBossService where the other takes MetaGameService, so it needs MetaBossServiceInstaller
    // in the scene.
    context.Bind<MetaBossBattleService>()
        .As<IMetaBattleService>()
        .Construct<MetaBossService, MetaUIManager, MetaGameFactory, MetaDataScene, RoutineRunner, engine::Context>();
}

}  // namespace

// The strings are the lookup names and are independent of the function names. Renaming a function
// changes nothing for a scene, but changing a string breaks the scene files that name it, and a
// new installer stays out of reach until it gets a line here.
void RegisterMetaInstallers(engine::InstallerRegistry& registry) {
    registry.Register("MetaDataInstaller", MetaDataInstaller);
    registry.Register("ChangeCameraServiceInstaller", ChangeCameraServiceInstaller);
    registry.Register("MetaCharacterStatsInstaller", MetaCharacterStatsInstaller);
    registry.Register("MetaCharacterEquipInstaller", MetaCharacterEquipInstaller);
    registry.Register("MetaGameFactoryInstaller", MetaGameFactoryInstaller);
    registry.Register("MetaGameInstaller", MetaGameInstaller);
    registry.Register("MetaBattleServiceInstaller", MetaBattleServiceInstaller);
    registry.Register("DailyRewardServiceInstaller", DailyRewardServiceInstaller);
    registry.Register("MetaSkillsServiceInstaller", MetaSkillsServiceInstaller);
    registry.Register("MetaForgeServiceInstaller", MetaForgeServiceInstaller);
    registry.Register("AbilityServiceInstaller", AbilityServiceInstaller);
    registry.Register("MetaBossServiceInstaller", MetaBossServiceInstaller);
    registry.Register("MetaBossBattleServiceInstaller", MetaBossBattleServiceInstaller);
}

}  // namespace game
