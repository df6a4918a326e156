/*
 * Describes to the dependency container how a level's scene data, states and services are built,
 * and registers those descriptions under installer names. SceneInstaller turns settings into the
 * DataScene that many of the services are constructed from, and SceneServicesInstaller binds the
 * services themselves. The small Bind helpers are shared between that full list and the installers
 * that bind one service alone, which keeps their constructor lists the same. Battle variants run
 * the common installer first and then add their own bindings.
 */
#include "infrastructure/installers/GameInstallers.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/input/CameraShakeService.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/installers/AudioManagerInstaller.h"
#include "infrastructure/installers/BattleInstallers.h"
#include "infrastructure/installers/MetaInstallers.h"
#include "infrastructure/installers/OnlineInstallers.h"
#include "infrastructure/installers/WindowsInstallers.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GameOpenState.h"
#include "infrastructure/states/GamePauseState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/GameWinState.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/states/LoadMetaState.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/boosts/MoneyBoostService.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/income/OfflineIncomeService.h"
#include "level/investor/InvestorService.h"
#include "level/orders/GameData.h"
#include "level/orders/NavigationService.h"
#include "level/orders/OrderService.h"
#include "level/renovation/RenovateRecords.h"
#include "level/renovation/RenovationService.h"
#include "level/skills/SkillsService.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/upgrades/UpgradeRecords.h"
#include "level/upgrades/UpgradeService.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/workshops/WorkShopCreator.h"
#include "level/workshops/WorkshopService.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/battle/MetaGameService.h"
#include "meta/boss/MetaBossService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/skills/MetaSkillsService.h"
#include "monetization/AdInterstitialManager.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/profile/ProfileService.h"
#include "progression/ProgressionRecords.h"
#include "progression/chests/ChestsService.h"
#include "progression/comics/ComicService.h"
#include "progression/daily/DailyRewardService.h"
#include "progression/events/EventService.h"
#include "progression/rewards/RewardService.h"
#include "progression/subtasks/GameTaskService.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTasksConcreteService.h"

namespace game {

namespace {

// The scene's DataScene from the installer's settings.
void SceneInstaller(engine::Context& context, engine::FieldReader& f) {
    // Filled completely before the last line moves it into the context; after that `data` is
    // empty.
    auto data = std::make_unique<DataScene>();
    f.ReadComponent("mainCamera", data->MainCamera);
    f.ReadComponent("enterPoint", data->EnterPoint);
    f.ReadComponent("exitPoint", data->ExitPoint);
    f.ReadComponent("cashierSpawnPoint", data->CashierSpawnPoint);
    f.ReadComponent("investorPoint", data->InvestorPoint);
    f.ReadComponent("confetti", data->Confetti);
    // A path to the level's renovation record; the resource check reads it when no store is bound.
    std::string renovate;
    // The path is read whether or not there is a store, and only the loading depends on one.
    // TryResolve gives null for a type that is not bound, so the engine pointer passed on may be
    // null too.
    if (f.Read("dataRenovate", renovate)) {
        if (auto* resources = context.TryResolve<engine::ResourceStore>())
            data->DataRenovate = RenovateRecords::Load(*resources, renovate, context.TryResolve<engine::Engine>());
    }
    // Paths of the win's chest records and of the sub-task records, read the same way.
    std::vector<std::string> chests;
    // Without the setting or without a store, the chest list stays as DataScene initialises it.
    if (f.Read("dataItemsRewards", chests)) {
        if (auto* resources = context.TryResolve<engine::ResourceStore>())
            data->DataItemsRewards = ProgressionRecords::LoadChests(*resources, chests);
    }
    std::vector<std::string> subTasks;
    // Unlike the chest records, these are loaded with the engine pointer as well, which may again
    // be null.
    if (f.Read("levelSubTasks", subTasks)) {
        if (auto* resources = context.TryResolve<engine::ResourceStore>())
            data->LevelSubTasks =
                ProgressionRecords::LoadSubTasks(*resources, subTasks, context.TryResolve<engine::Engine>());
    }
    // Paths of the menu-upgrade records, read like the renovation record.
    std::vector<std::string> upgrades;
    if (f.Read("upgrades", upgrades)) {
        if (auto* resources = context.TryResolve<engine::ResourceStore>())
            data->Upgrades = UpgradeRecords::Load(*resources, upgrades);
    }
    // The coin glyph sheet: its sprite names, entry and glyph i the i-th.
    std::vector<std::string> glyphs;
    // Every name gets an entry, none is skipped, and this keeps entry and glyph numbers in step:
    // with two names, the second is entry 1 and glyph 1. The sheet is handed to the record only
    // once it is complete.
    if (f.Read("currencySpriteAsset", glyphs)) {
        if (auto* resources = context.TryResolve<engine::ResourceStore>()) {
            auto sheet = std::make_shared<engine::TextSpriteSheet>("currencySpriteAsset");
            for (const std::string& name : glyphs)
                sheet->AddEntry(name, sheet->AddGlyph(resources->FindSprite(name)));
            data->CurrencySpriteAsset = std::move(sheet);
        }
    }
    // InputService takes x as the low end and y as the high end of the camera's z range, then
    // moves each one unit inwards.
    f.Read("cameraBounds", data->CameraBounds);
    f.ReadComponents("orderPoint", data->OrderPoint);
    f.ReadComponents("workShopBase", data->WorkShopBase);
    f.ReadTemplates("customers", data->Customers);
    f.Read("gameType", data->GameType);
    f.Read("eventType", data->EventType);
    // Scales a drag into world units: InputService multiplies the dragged share of the screen
    // height by it.
    f.Read("cameraSwipeSpeed", data->CameraSwipeSpeed);
    context.Bind<DataScene>().FromInstance(std::move(data));
}

void BindStates(engine::Context& context) {
    // A type wrapped in Optional may be missing from the container, and the state then has to do
    // without it; DataScene and RoutineRunner have no such wrapper and must be resolvable.
    context.Bind<LoadLevelState>()
        .Construct<DataScene, RoutineRunner, engine::Optional<UIManager>, engine::Optional<GameFactory>,
                   engine::Optional<engine::Engine>, engine::Optional<CustomizeService>,
                   engine::Optional<SkillsService>, engine::Optional<ChestsService>,
                   engine::Optional<EventService>>();
    context.Bind<GameLoopState>().Construct<engine::Engine>();
    context.Bind<GamePauseState>().Construct<engine::Engine>();
    // Saving, scene data and scene loading are required here, while chests and comics may be
    // absent.
    context.Bind<GameWinState>()
        .Construct<SaveLoadService, DataScene, SceneLoader, engine::Optional<ChestsService>,
                   engine::Optional<ComicService>>();
    context.Bind<GameOpenState>()
        .Construct<engine::Engine, DataScene, engine::Optional<UIManager>, engine::Optional<ComicService>>();
}

void BindMachine(engine::Context& context) {
    // The machine is constructed from all five states, so a new state has to be added to this list
    // and bound in BindStates.
    context.Bind<GameStateMachine>()
        .Construct<LoadLevelState, GameLoopState, GameWinState, GamePauseState, GameOpenState>();
}

void BindGameFactory(engine::Context& context) {
    // The context itself is among the dependencies, next to the template instantiator.
    context.Bind<GameFactory>()
        .Construct<StaticDataService, DataScene, engine::Context, engine::TemplateInstantiator>();
}

void BindRewardService(engine::Context& context) {
    // Needs the wallet and the chests, so a context that uses this installer alone must get both
    // from elsewhere.
    context.Bind<RewardService>().Construct<WalletService, ChestsService, engine::Optional<engine::Engine>>();
}

void BindChestsService(engine::Context& context) {
    // The interface manager and the resource store are optional, but the customize service, the
    // ads and the routine runner are not.
    context.Bind<ChestsService>()
        .Construct<CustomizeService, RoutineRunner, AdInterstitialManager, engine::Engine, engine::Context,
                   engine::TemplateInstantiator, engine::Optional<UIManager>, engine::Optional<engine::ResourceStore>>();
}

engine::BindingBuilder<StaticDataService> BindStaticData(engine::Context& context) {
    // Hands back the binding builder so that the caller can add to the binding: the level list
    // chains NonLazy, the single installer leaves it as it is.
    return context.Bind<StaticDataService>().Construct<engine::ResourceStore>();
}

// The level's services, in binding order: the container creates, initialises and ticks them in
// this order, so each later service takes its place in this list, not at its end.
void SceneServicesInstaller(engine::Context& context, engine::FieldReader&) {
    // Comes first, so the machine and its states stand ahead of the services in the order
    // described above.
    InstallGameStateMachine(context);
    context.Bind<WalletService>();
    BindWindowsService(context);
    BindUIManager(context);
    BindGameFactory(context);
    // NonLazy has the container create the service even if nothing asks for it.
    BindStaticData(context).NonLazy();
    context.Bind<GameData>();
    // Constructed from the GameData bound just above, the same record that the active skills and
    // the orders below are given.
    context.Bind<NavigationService>().Construct<GameData>();
    // As makes the service resolvable through the interface too, so code that only needs upgrade
    // arrows does not have to name the workshop service.
    context.Bind<WorkshopService>()
        .As<IUpgradeArrowFactory>()
        .Construct<UIManager, StaticDataService, DataScene>();
    // CustomizeServiceInstaller spells out this same constructor list, so the two have to change
    // together.
    context.Bind<CustomizeService>().Construct<StaticDataService, engine::Optional<UIManager>>();
    // The skill values the staff, counters and tip jars read come from the save through it.
    context.Bind<SkillsService>().As<ISkillValues>().Construct<StaticDataService, UIManager>();
    // Names RenovationService, which is bound further down: the constructor list says what a
    // service needs, and its place in this function sets only the order.
    context.Bind<EventService>()
        .Construct<engine::Optional<UIManager>, SaveLoadService, DataScene, StaticDataService,
                   engine::Optional<RenovationService>, engine::Engine, engine::Optional<SceneLoader>,
                   engine::Optional<engine::ResourceStore>>();
    BindRewardService(context);
    context.Bind<GameTaskService>();
    context.Bind<RenovationService>().Construct<DataScene, WalletService>();
    // The battle record is optional because only the battle scene installer binds it; an ordinary
    // level has none.
    context.Bind<SubTasksConcreteService>().Construct<DataScene, engine::Optional<BattleEventDataScene>>();
    // The constructor reads the main camera from DataScene once, so the camera has to be in the
    // record before this service is created.
    context.Bind<CameraShakeService>().Construct<DataScene, RoutineRunner, engine::Engine>();
    BindTransitionService(context);
    // The event service is optional here, while the sub-task and reward services must be present.
    context.Bind<LevelSubTaskService>()
        .Construct<DataScene, SubTasksConcreteService, RewardService, engine::Engine,
                   engine::Optional<EventService>>();
    BindChestsService(context);
    // OrderService is bound near the end of this list, yet it is a required dependency here.
    context.Bind<ActiveSkillService>()
        .Construct<UIManager, GameData, WorkshopService, OrderService, engine::Engine>();
    context.Bind<UpgradeService>().Construct<GameFactory, WalletService, DataScene, AdInterstitialManager>();
    context.Bind<MoneyBoostService>().Construct<WalletService, AdInterstitialManager, engine::Engine>();
    context.Bind<InvestorService>()
        .Construct<UIManager, GameFactory, WalletService, DataScene, AdInterstitialManager, WorkshopService,
                   engine::Engine, engine::Optional<engine::ResourceStore>>();
    // Bound under its interface as well, so users can depend on IOfflineIncomeService alone.
    context.Bind<OfflineIncomeService>()
        .As<IOfflineIncomeService>()
        .Construct<UIManager, WalletService, AdInterstitialManager, WorkshopService, engine::Engine>();
    // Both optional types arrive as pointers that may be null: without InputSettings the tap
    // distance is the default 20 pixels, and without WindowsService a tap closes no windows.
    context.Bind<InputService>()
        .Construct<DataScene, engine::Engine, engine::Optional<InputSettings>,
                   engine::Optional<WindowsService>>();
    context.Bind<TicksService>();
    context.Bind<OrderService>().Construct<GameData, DataScene, engine::Engine>();
    // The profile service is constructed even where no Firebase manager is bound.
    context.Bind<ProfileService>().Construct<engine::Optional<FirebaseServicesManager>>();
}

}  // namespace

void InstallGameStateMachine(engine::Context& context) {
    // The machine is bound ahead of the states it is constructed from; the container finds them
    // through the machine's constructor list.
    BindMachine(context);
    BindStates(context);
}

void RegisterGameInstallers(engine::InstallerRegistry& registry) {
    // The string is the key an installer is looked up by, so renaming one means changing every
    // place that asks for it by name.
    registry.Register("SceneInstaller", SceneInstaller);
    registry.Register("SceneServicesInstaller", SceneServicesInstaller);
    // Both steps read from the same settings, and the order puts DataScene into the context before
    // the battle record.
    registry.Register("BattleSceneInstaller", [](engine::Context& c, engine::FieldReader& f) {
        SceneInstaller(c, f);
        InstallBattleScene(c, f);
    });
    // The battle service is added after the common list, which places it behind the level's
    // services in the creation and tick order.
    registry.Register("BattleSceneServicesInstaller", [](engine::Context& c, engine::FieldReader& f) {
        SceneServicesInstaller(c, f);
        InstallBattleServices(c);
    });
    // Registered directly because it already takes a context and a reader; helpers that take only
    // a context are wrapped in a lambda that ignores the reader.
    registry.Register("MonsterServiceInstaller", InstallMonsterServices);
    registry.Register("TransformationServiceInstaller", InstallTransformationService);
    // Binds the machine without its states, unlike InstallGameStateMachine, so the context has to
    // get the states some other way.
    registry.Register("GameStateMachineInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindMachine(c); });
    registry.Register("WalletServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { c.Bind<WalletService>(); });
    registry.Register("MetaStateMachineInstaller", [](engine::Context& c, engine::FieldReader&) {
        // Every dependency is optional, so this state can be constructed in a context that has
        // none of these services.
        c.Bind<LoadMetaState>()
            .Construct<engine::Optional<MetaUIManager>, engine::Optional<MetaCharacterEquipService>,
                       engine::Optional<MetaBattleService>, engine::Optional<MetaGameService>,
                       engine::Optional<DailyRewardService>, engine::Optional<MetaSkillsService>,
                       engine::Optional<MetaBossService>>();
    });
    registry.Register("AudioManagerInstaller", AudioManagerInstaller);
    // Binds the factory only; StaticDataService and DataScene, which it requires, have to come
    // from other bindings.
    registry.Register("GameFactoryInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindGameFactory(c); });
    registry.Register("StaticDataServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindStaticData(c); });
    registry.Register("RewardServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindRewardService(c); });
    registry.Register("ChestsServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindChestsService(c); });
    registry.Register("CustomizeServiceInstaller", [](engine::Context& c, engine::FieldReader&) {
        c.Bind<CustomizeService>().Construct<StaticDataService, engine::Optional<UIManager>>();
    });
    registry.Register("TickServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { c.Bind<TicksService>(); });
    // The window, meta and online installers go into the same registry, so their names share one
    // set of keys with those above.
    RegisterWindowsInstallers(registry);
    RegisterMetaInstallers(registry);
    RegisterOnlineInstallers(registry);
}

}  // namespace game
