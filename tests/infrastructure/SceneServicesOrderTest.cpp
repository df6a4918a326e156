/*
 * Pins the order in which scene installers bind their services, and the order in which a context
 * then initialises, ticks and disposes them. The tests run installers by name against a fresh
 * level context and read the order lists back as type names. The shop level's table is written out
 * in full; the battle, monster and gates levels are checked as additions to it, so they follow a
 * change of the table by themselves. The arena test takes its installers from the scene file
 * instead. No test starts a context, so only the lists are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/resources/InstallerRegistry.h"
#include "engine/resources/ResourceIssues.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/input/CameraShakeService.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/installers/GameInstallers.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GameOpenState.h"
#include "infrastructure/states/GamePauseState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/GameWinState.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/windows/TransitionService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/boosts/MoneyBoostService.h"
#include "level/favorite/ActiveSkillService.h"
#include "level/income/OfflineIncomeService.h"
#include "level/investor/InvestorService.h"
#include "level/battle/BattleService.h"
#include "level/orders/GameData.h"
#include "level/orders/NavigationService.h"
#include "level/orders/OrderService.h"
#include "level/renovation/RenovationService.h"
#include "level/siege/MonsterService.h"
#include "level/siege/TransformationService.h"
#include "level/skills/SkillsService.h"
#include "level/upgrades/UpgradeService.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/workshops/WorkshopService.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/input/ChangeCameraService.h"
#include "infrastructure/states/LoadMetaState.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/boss/MetaBossService.h"
#include "meta/abilities/AbilityService.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/battle/MetaGameFactory.h"
#include "meta/battle/MetaGameService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/forge/MetaForgeService.h"
#include "meta/skills/MetaSkillsService.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/LeaderboardTaskService.h"
#include "progression/chests/ChestsService.h"
#include "progression/daily/DailyRewardService.h"
#include "progression/events/EventService.h"
#include "progression/rewards/RewardService.h"
#include "online/profile/ProfileService.h"
#include "progression/subtasks/GameTaskService.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTasksConcreteService.h"

namespace {

using engine::Context;
using engine::TypeName;

// Answers every lookup with null, for installers that run without a scene behind them. The arena
// test derives from it to answer for one object.
struct NoReferences : engine::ReferenceResolver {
    engine::GameObject* FindObject(std::string_view) override { return nullptr; }
    const engine::Sprite* FindSprite(std::string_view) override { return nullptr; }
    const engine::Template* FindTemplate(std::string_view) override { return nullptr; }
};

// Turns type ids into names, keeping order and repeats, so that a failed comparison prints
// readable names and the expected lists can be written with TypeName.
std::vector<std::string> Names(const std::vector<uint32_t>& types) {
    std::vector<std::string> names;
    for (uint32_t t : types)
        names.push_back(engine::TypeNameOf(t));
    return names;
}

// A level's context as the named services installer binds it, with no settings.
struct InstalledLevel {
    explicit InstalledLevel(const char* installer) { Install(installer); }

    // The next installer of the scene, after those before it.
    void Install(const char* installer) {
        // The registry, the empty settings, the resolver and the reader live only for this call,
        // so nothing an installer binds may keep a reference to them.
        engine::InstallerRegistry registry;
        game::RegisterGameInstallers(registry);
        const engine::Json fields = engine::Json::object();
        NoReferences refs;
        engine::ResourceIssues issues;
        engine::FieldReader reader(fields, refs, issues, "Story_Location_1", installer);
        const auto* install = registry.Find(installer);
        // EXPECT notes the failure but does not return, so the test for null below is what
        // prevents a call through a missing installer. The context then gets nothing from this
        // step.
        EXPECT_NE(install, nullptr) << installer;
        if (install)
            (*install)(level, reader);
    }

    // The order of these three matters: the container takes the engine, and the context comes from
    // the container. They are destroyed the other way round, so a reference to level is good only
    // as long as this struct lives.
    engine::Engine engine;
    engine::Container container{engine};
    Context& level = container.CreateContext("Level");
};

// The level services bind, initialise and tick in the order of the level's service table; each later
// service takes its place in it.
TEST(SceneServicesOrder, TheLevelServicesFollowTheTableOrder) {
    const InstalledLevel installed("SceneServicesInstaller");
    Context& level = installed.level;

    // The lists are compared whole, so a missing, an extra and a swapped service each fail. The
    // state machine comes first, followed by the states, then the rest.
    const std::vector<std::string> table = {
        TypeName<game::GameStateMachine>(),
        TypeName<game::LoadLevelState>(),
        TypeName<game::GameLoopState>(),
        TypeName<game::GamePauseState>(),
        TypeName<game::GameWinState>(),
        TypeName<game::GameOpenState>(),
        TypeName<game::WalletService>(),
        TypeName<game::WindowsService>(),
        TypeName<game::UIManager>(),
        TypeName<game::GameFactory>(),
        TypeName<game::StaticDataService>(),
        TypeName<game::GameData>(),
        TypeName<game::NavigationService>(),
        TypeName<game::WorkshopService>(),
        TypeName<game::CustomizeService>(),
        TypeName<game::SkillsService>(),
        TypeName<game::EventService>(),
        TypeName<game::RewardService>(),
        TypeName<game::GameTaskService>(),
        TypeName<game::RenovationService>(),
        TypeName<game::SubTasksConcreteService>(),
        TypeName<game::CameraShakeService>(),
        TypeName<game::TransitionService>(),
        TypeName<game::LevelSubTaskService>(),
        TypeName<game::ChestsService>(),
        TypeName<game::ActiveSkillService>(),
        TypeName<game::UpgradeService>(),
        TypeName<game::MoneyBoostService>(),
        TypeName<game::InvestorService>(),
        TypeName<game::OfflineIncomeService>(),
        TypeName<game::InputService>(),
        TypeName<game::TicksService>(),
        TypeName<game::OrderService>(),
        TypeName<game::ProfileService>(),
    };
    EXPECT_EQ(Names(level.BoundTypes()), table);

    // Each list names only the services that take part in that callback, in the order of the table
    // above. A service that gains a callback goes into the matching list at its table place.
    // TicksService comes last in Tick, so InputService has already ticked in the same frame, and
    // it is alone in FixedTick and LateTick.
    const struct {
        Context::Callback callback;
        std::vector<std::string> order;
    } callbacks[] = {
        {Context::Callback::Initialize,
         {TypeName<game::UIManager>(), TypeName<game::LevelSubTaskService>(), TypeName<game::ChestsService>(),
          TypeName<game::ActiveSkillService>(), TypeName<game::UpgradeService>(),
          TypeName<game::MoneyBoostService>(), TypeName<game::InvestorService>(), TypeName<game::InputService>(),
          TypeName<game::OrderService>(), TypeName<game::ProfileService>()}},
        {Context::Callback::Tick,
         {TypeName<game::CustomizeService>(), TypeName<game::LevelSubTaskService>(), TypeName<game::InputService>(),
          TypeName<game::TicksService>()}},
        {Context::Callback::FixedTick, {TypeName<game::TicksService>()}},
        {Context::Callback::LateTick, {TypeName<game::TicksService>()}},
    };
    for (const auto& c : callbacks)
        EXPECT_EQ(Names(level.CallbackOrder(c.callback)), c.order) << static_cast<int>(c.callback);
}

// A battle level binds the level's services in the same order, then the battle service, which
// initialises last and is disposed first.
TEST(SceneServicesOrder, TheBattleLevelAddsTheBattleServiceAfterTheLevelServices) {
    // Holds copies of the names, because the level they were read from ends with the call that
    // made it.
    struct Bound {
        std::vector<std::string> types, initialized, disposed;
    };
    const auto install = [](const char* installer) {
        const InstalledLevel installed(installer);
        const Context& level = installed.level;
        return Bound{Names(level.BoundTypes()), Names(level.CallbackOrder(Context::Callback::Initialize)),
                     Names(level.CallbackOrder(Context::Callback::Dispose))};
    };
    const Bound shop = install("SceneServicesInstaller");
    const Bound battle = install("BattleSceneServicesInstaller");
    const std::string service = TypeName<game::BattleService>();

    // The expected lists grow out of the shop's. The battle service goes to the end for binding
    // and initialising but to the front for disposing, because disposing runs backwards: the last
    // service to start is the first to end.
    std::vector<std::string> types = shop.types, initialized = shop.initialized, disposed = shop.disposed;
    types.push_back(service);
    initialized.push_back(service);
    disposed.insert(disposed.begin(), service);
    EXPECT_EQ(battle.types, types);
    EXPECT_EQ(battle.initialized, initialized);
    EXPECT_EQ(battle.disposed, disposed);
}

// A monster level binds its pets, then its transformation, after the battle level's services; a gates
// level its transformation alone.
TEST(SceneServicesOrder, TheMonsterAndGatesLevelsAddTheirServicesAfterTheBattleService) {
    // The added names stand in binding order. One monster installer has to bind both services, and
    // the gates level gets its transformation without the monster installer having run.
    const struct {
        const char* installer;
        std::vector<std::string> added;
    } cases[] = {
        {"MonsterServiceInstaller", {TypeName<game::MonsterService>(), TypeName<game::TransformationService>()}},
        {"TransformationServiceInstaller", {TypeName<game::TransformationService>()}},
    };
    for (const auto& c : cases) {
        // A new level for each case; with a shared one the second would still hold the first one's
        // MonsterService.
        InstalledLevel installed("BattleSceneServicesInstaller");
        // Read before the second installer runs, as the level grows in place. The battle level has
        // 35 names, the table's 34 and the battle service, so the monster case expects 37 and the
        // gates case 36.
        const std::vector<std::string> battle = Names(installed.level.BoundTypes());
        installed.Install(c.installer);
        std::vector<std::string> expected = battle;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(Names(installed.level.BoundTypes()), expected) << c.installer;
    }
}

// The arena scene binds its services with its one-service installers in the order its scene file
// lists them; they initialise in that order and are disposed the other way round.
TEST(SceneServicesOrder, TheArenaSceneBindsItsServicesInItsInstallersOrder) {
    InstalledLevel installed("SceneServicesInstaller");
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore store(engine::ResourceStore::DefaultRoot(), content);
    const engine::SceneFile* scene = store.FindScene("Meta");
    ASSERT_NE(scene, nullptr);
    // The one object the resolver can find. It carries MetaDataScene, which the arena's list names
    // among its bindings.
    engine::GameObject& arenaObject = installed.engine.CreateObject("Arena");
    arenaObject.AddComponent<game::MetaDataScene>();
    // Only the path "Arena" gets an object. Sprites, templates and other paths stay null, so an
    // installer that asks for more gets nothing.
    struct ArenaOnly : NoReferences {
        explicit ArenaOnly(engine::GameObject& o) : arena(o) {}
        engine::GameObject* FindObject(std::string_view path) override {
            return path == "Arena" ? &arena : nullptr;
        }
        engine::GameObject& arena;
    } refs(arenaObject);
    // A child of the level's context. The arena's lists below name none of the level's services,
    // so BoundTypes and CallbackOrder are expected to give only what this context binds itself.
    Context& arena = installed.container.CreateContext("Meta", &installed.level);
    engine::ResourceIssues issues;
    // The file's own settings are used here, unlike the empty ones of InstalledLevel. The order of
    // this loop becomes the binding order, so moving an installer in the scene file can break the
    // lists below.
    for (const auto& spec : scene->Installers()) {
        engine::FieldReader reader(spec.settings, refs, issues, "Meta", spec.type);
        const auto* install = content.installers.Find(spec.type);
        ASSERT_NE(install, nullptr) << spec.type;
        (*install)(arena, reader);
    }
    EXPECT_EQ(
        Names(arena.BoundTypes()),
        (std::vector<std::string>{
            TypeName<game::LoadMetaState>(), TypeName<game::MetaDataScene>(), TypeName<game::MetaUIManager>(),
            TypeName<game::DailyRewardService>(), TypeName<game::LeaderboardService>(),
            TypeName<game::LeaderboardTaskService>(), TypeName<game::ChangeCameraService>(),
            TypeName<game::MetaCharacterStatsService>(),
            TypeName<game::MetaCharacterEquipService>(), TypeName<game::MetaSkillsService>(),
            TypeName<game::MetaForgeService>(), TypeName<game::AbilityService>(),
            TypeName<game::MetaBossService>(), TypeName<game::MetaGameFactory>(),
            TypeName<game::MetaGameService>(), TypeName<game::MetaBattleService>()}));
    // A part of the binding list, in the same order. Read backwards it is also the dispose list,
    // except that MetaForgeService joins there between MetaGameService and LeaderboardTaskService,
    // because it is bound before the first and after the second.
    const std::vector<std::string> initialized = {TypeName<game::MetaUIManager>(),
                                                  TypeName<game::LeaderboardService>(),
                                                  TypeName<game::LeaderboardTaskService>(),
                                                  TypeName<game::MetaGameService>(),
                                                  TypeName<game::MetaBattleService>()};
    EXPECT_EQ(Names(arena.CallbackOrder(Context::Callback::Initialize)), initialized);
    // The forge disposes only, finishing a forging that still runs.
    EXPECT_EQ(Names(arena.CallbackOrder(Context::Callback::Dispose)),
              (std::vector<std::string>{TypeName<game::MetaBattleService>(), TypeName<game::MetaGameService>(),
                                        TypeName<game::MetaForgeService>(), TypeName<game::LeaderboardTaskService>(),
                                        TypeName<game::LeaderboardService>(), TypeName<game::MetaUIManager>()}));
}
}  // namespace
