/*
 * Measures the running cost of a crowded level, as a single frame and as a whole simulated hour.
 * BusyLevel assembles the level in its constructor: saved workshop levels first, then scene points
 * and service bindings, then the started context, the interface, workshops, counters and finally
 * the units. After that the benchmarks only step the engine with a fixed frame. The save storage
 * and the served counter are static, so they are reset around each level to keep one benchmark's
 * results out of the next.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/orders/GameData.h"
#include "level/orders/NavigationService.h"
#include "level/orders/OrderPoint.h"
#include "level/orders/OrderService.h"
#include "level/orders/ServedCounter.h"
#include "level/staff/SavedSkillValues.h"
#include "level/wallet/WalletService.h"
#include "level/workshops/WorkShopCreator.h"
#include "level/workshops/WorkshopService.h"
#include "support/LevelWindowBindings.h"

namespace {

// Includes the player: the constructor makes one player and nine cashiers.
constexpr int kStaff = 10;
constexpr int kCustomers = 20;
constexpr int kWorkshops = 12;
constexpr double kFrame = 1.0 / 60;

// A level on the game's own content: 12 built workshops at their highest star (two of each of the
// six products), every slot open, one counter per customer, 10 staff and 20 customers.
struct BusyLevel {
    BusyLevel() {
        // Clears what an earlier benchmark left in the static storage, before the workshop levels
        // are written into it.
        game::SaveLoadService::ResetStorage();
        game::RegisterGameContent(content);
        const std::vector<game::WorkshopType> types = {
            game::WorkshopType::Dagger, game::WorkshopType::Ingot, game::WorkshopType::Shield,
            game::WorkshopType::Axe,    game::WorkshopType::Sword, game::WorkshopType::Crossbow};
        for (game::WorkshopType type : types)
            game::SaveLoadService::Storage().WorkshopData.WorkshopsLevels[type] = 40;

        // The scene points are placed before the services that take DataScene are bound and
        // resolved.
        data.EnterPoint = engine::Handle<engine::Transform>(&Point("Enter", {0, 0, -12}));
        data.ExitPoint = engine::Handle<engine::Transform>(&Point("Exit", {8, 0, -12}));
        data.CashierSpawnPoint = engine::Handle<engine::Transform>(&Point("Spawn", {0, 0, 2}));
        data.Customers = {store.FindTemplate("Templates/Units/CustomerBody_1"),
                          store.FindTemplate("Templates/Units/CustomerBody_2")};

        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::WalletService>();
        level.Bind<game::GameData>();
        // Construct lists the constructor's parameter types in order, so a change to such a
        // service's constructor has to be repeated here.
        level.Bind<game::OrderService>().Construct<game::GameData, game::DataScene, engine::Engine>();
        level.Bind<game::NavigationService>().Construct<game::GameData>();
        level.Bind<game::SavedSkillValues>().As<game::ISkillValues>();
        level.Bind<game::GameFactory>()
            .Construct<game::StaticDataService, game::DataScene, engine::Context,
                       engine::TemplateInstantiator>();
        level.Bind<game::InputService>()
            .Construct<game::DataScene, engine::Engine, engine::Optional<game::InputSettings>,
                       engine::Optional<game::WindowsService>>();
        level.Bind<game::WorkshopService>()
            .As<game::IUpgradeArrowFactory>()
            .Construct<game::UIManager, game::StaticDataService, game::DataScene>();
        // All bindings above must be in place by now, since services are resolved from the started
        // context from here on.
        level.Start();
        auto& ui = level.Resolve<game::UIManager>();
        ui.CreateUIRoot();
        ui.CreateContainers();

        for (int i = 0; i < kWorkshops; ++i)
            Spot(types[static_cast<size_t>(i) % types.size()], i);
        for (int i = 0; i < kCustomers; ++i) {
            engine::GameObject* counter = instantiator.Instantiate(
                *store.FindTemplate("Templates/Level/OrderPoint"), level, nullptr,
                {-19.0f + 2.0f * static_cast<float>(i), 0, -4}, engine::Quaternion::Identity());
            data.OrderPoint.emplace_back(counter->GetComponent<game::OrderPoint>());
        }
        // Lets the new objects go through one frame before the counters are initialized and the
        // units arrive.
        engine.Step(kFrame);
        for (const auto& point : data.OrderPoint)
            static_cast<game::OrderPoint*>(point.Get())->Init();
        auto& factory = level.Resolve<game::GameFactory>();
        factory.CreatePlayer({0, 0}, engine::Quaternion::Identity());
        // Starts at 1 because the player just created counts as the first of the staff.
        for (int i = 1; i < kStaff; ++i)
            factory.CreateCashier();
        for (int i = 0; i < kCustomers; ++i)
            factory.CreateLevelCustomer();
    }
    ~BusyLevel() { game::SaveLoadService::ResetStorage(); }

    engine::Transform& Point(const char* name, engine::Vector3 at) {
        engine::Transform& t = engine.CreateObject(name).GetTransform();
        t.SetPosition(at);
        return t;
    }
    // A purchase spot with four slot positions, built at the start.
    void Spot(game::WorkshopType type, int index) {
        // Lays the spots out in two rows of six, six units apart. Spot 7 gets x = 1 * 6 - 15 = -9
        // and z = 11, directly behind spot 1 at z = 5, which has the same product.
        const float x = static_cast<float>(index % 6) * 6 - 15;
        const float z = index < 6 ? 5.0f : 11.0f;
        level.Instantiate("Spot_" + std::to_string(index), [&](engine::GameObject& o) {
            o.GetTransform().SetPosition({x, 0, z});
            auto& spot = o.AddComponent<game::WorkShopCreator>();
            spot.Type = type;
            spot.WorkshopTemplate = store.FindTemplate("Templates/Workshops/Workshop");
            spot.WorkshopPresenterTemplate = store.FindTemplate("Templates/Workshops/SlotCrate");
            data.WorkShopBase.emplace_back(&spot);
            for (int s = 0; s < 4; ++s) {
                engine::GameObject& point = engine.CreateObject("Slot" + std::to_string(s));
                // The parent is set first because the position that follows is relative to the
                // spot.
                point.GetTransform().SetParent(&o.GetTransform());
                // Centres the four slots on the spot, at x offsets -1.5, -0.5, 0.5 and 1.5.
                point.GetTransform().SetLocalPosition({static_cast<float>(s) - 1.5f, 0, -2});
                spot.Points.emplace_back(&point.GetTransform());
            }
        });
    }
    // Steps while the summed time is below `seconds`, so 60 s takes about 3,600 frames; rounding
    // in the sum can shift that by one. Zero seconds makes no step.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            engine.Step(kFrame);
    }

    engine::ContentRegistry content;
    // Members are built in this order and destroyed in reverse. The store, the instantiator and
    // the container are each constructed from members above them, and `level` refers to a context
    // created by the container, so moving a line can hand over an object that does not exist yet.
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), content};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    engine::Context& level = container.CreateContext("Level");
};

// One frame of the busy level once the production loop is in full swing.
void BM_BusyLevelFrame(benchmark::State& state) {
    game::ServedCounter::Reset();
    BusyLevel l;
    // A minute of game time passes untimed, so the measured frames see units already at work and
    // not the opening of the level.
    l.Run(60);
    for (auto _ : state)
        l.engine.Step(kFrame);
    // Also includes what was served during the warm-up, and it grows with the number of
    // iterations, so it is a sign that the level is working and not a rate.
    state.counters["served"] = game::ServedCounter::Served;
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);

// One hour of game time of the busy level at 60 frames a second.
void BM_BusyLevelHour(benchmark::State& state) {
    for (auto _ : state) {
        game::ServedCounter::Reset();
        // Built and destroyed inside the loop, so the reported time includes setting up and
        // tearing down the level besides its 3,600 simulated seconds.
        BusyLevel l;
        l.Run(3600);
        benchmark::DoNotOptimize(l.level.Resolve<game::WalletService>().CurrentMoney());
    }
    // Readable after the level is gone because the counter is static; the reset at the top of each
    // iteration makes it the figure of the last one.
    state.counters["served"] = game::ServedCounter::Served;
}
BENCHMARK(BM_BusyLevelHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
