/*
 * Checks the traffic spawners by stepping an engine at a fixed rate and comparing who appears,
 * when and where. The fixture writes small templates to a temporary folder and gives the engine a
 * random source whose integers a test can queue; once the queue is empty, draws come from a seeded
 * source. Queued numbers must therefore be pushed before the first step, in the order the spawner
 * draws them. Run advances time and notes each new person, so people already gone can still be
 * checked. The last test stands apart and runs the resource check on template files without an
 * engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/traffic/AmbientRandom.h"
#include "level/traffic/Car.h"
#include "level/traffic/CarTraffic.h"
#include "level/traffic/CustomerTraffic.h"
#include "level/traffic/Spectators.h"
#include "level/traffic/TrafficComponents.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60;

// Spawners made from templates written for the test, on a random source whose draws the test
// scripts: people P0, P1 and P2, and a car with a seat.
class TrafficTest : public ::testing::Test {
protected:
    TrafficTest() {
        engine::RegisterEngineComponents(registry.components);
        game::RegisterTrafficComponents(registry);
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        random = scripted.get();
        engine.SetRandom(std::move(scripted));
        for (const char* name : {"P0", "P1", "P2"})
            dir.Write(std::string("T/") + name + ".template.json",
                      std::string(R"({"name": ")") + name + R"(", "components": [{"type": "WorldVisual"}]})");
        dir.Write("T/Car.template.json", R"({"name": "Car", "components": [
            {"type": "Car", "fields": {"customerPoint": {"object": "Seat"}}}],
            "children": [{"name": "Seat", "transform": {"position": [0, 0.5, 0]}}]})");
        level.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
        level.Start();
    }

    // The people templates as a field.
    static std::string People(int count) {
        // People(2) gives [{"template": "T/P0"}, {"template": "T/P1"}]. Only P0 to P2 are written,
        // so count may be at most 3; 0 gives an empty list.
        std::string list = "[";
        for (int i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + R"({"template": "T/P)" + std::to_string(i) + R"("})";
        return list + "]";
    }

    // A spawner of that class with the fields, at the origin of a route from (-5, 0, 0) to (5, 0, 0).
    template <typename T>
    T& Spawner(const std::string& type, const std::string& fields) {
        // The counter gives every spawner a template file of its own, so several can live in one
        // test without overwriting each other. The fields text is placed after the two route
        // points and a comma, so it has to hold at least one field and no trailing comma.
        const std::string path = "T/Spawner" + std::to_string(spawners_++);
        dir.Write(path + ".template.json",
                  R"({"name": "Road", "components": [{"type": ")" + type +
                      R"(", "fields": {"leftPoint": [-5, 0, 0], "rightPoint": [5, 0, 0], )" + fields +
                      "}}]}");
        engine::GameObject* made = instantiator.Instantiate(path, level);
        EXPECT_NE(made, nullptr);
        return *made->GetComponent<T>();
    }

    // The people made so far, oldest first: the objects that were given an animator.
    std::vector<engine::GameObject*> Made() const {
        std::vector<engine::GameObject*> out;
        for (engine::Animator* a : engine.FindObjectsOfType<engine::Animator>())
            out.push_back(&a->GetGameObject());
        return out;
    }
    // Everyone made while the test ran, live or gone, oldest first.
    const std::vector<std::string>& MadeNames() const { return madeNames_; }

    void Run(double seconds) {
        // Rounding keeps the step count right when the quotient lands just below a whole number:
        // Run(2.5) takes 150 steps and Run(kFrame) takes 1. Spans shorter than half a frame take
        // none.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            engine.Step(kFrame);
            for (engine::GameObject* o : Made()) {
                // The generation is part of the key because an index can be used again by a later
                // object; insert reports true only for a pair not seen before, so each person is
                // named once.
                if (seen_.insert({o->Id().index, o->Id().generation}).second)
                    madeNames_.push_back(o->Name());
            }
        }
    }

    testsupport::TempFolder dir;
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ScriptedRandom* random = nullptr;
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");

private:
    int spawners_ = 0;
    std::set<std::pair<uint32_t, uint32_t>> seen_;
    std::vector<std::string> madeNames_;
};

// The script reads as three groups: 1 then 0, 0, 2; 1 then 2, 1; 1 then 1, 0. The leading 1 is the
// group size, and a pick equal to the previous one is drawn again, with template 0 counting as
// previous at the start. So both zeros are refused and P2 comes first, 2 is refused and P1
// follows, then 1 is refused and P0 comes.
TEST_F(TrafficTest, APersonIsNeverMadeTwiceInARowAndTheFirstIsNeverTheFirstTemplate) {
    // Each loop: a group of one, then the person's draws; the pauses fall back to the seeded source.
    for (int v : {1, 0, 0, 2, 1, 2, 1, 1, 1, 0})
        random->PushInt(v);
    auto& walkers = Spawner<game::CustomerTraffic>(
        "CustomerTraffic",
        R"("movementTime": 1, "minInterval": 0, "maxInterval": 0, "customers": )" + People(3));
    // With a travel time of 1 s people come at about 0, 1 and 2 s, so 2.5 s ends before a fourth
    // could appear.
    Run(2.5);
    EXPECT_EQ(MadeNames(), (std::vector<std::string>{"P2", "P1", "P0"}));
    EXPECT_EQ(walkers.Spawned(), 3);
    EXPECT_EQ(random->PendingInts(), 0u);
}

// A single template has to be exempt from the no-repeat rule, as no redraw could ever give a
// different one.
TEST_F(TrafficTest, OnePersonTemplateIsUsedEveryTimeAndNoneMakesNothingWithOneLine) {
    auto& one =
        Spawner<game::CustomerTraffic>("CustomerTraffic", R"("movementTime": 1, "customers": )" + People(1));
    Run(3.5);
    EXPECT_GE(one.Spawned(), 3);
    for (const std::string& name : MadeNames())
        EXPECT_EQ(name, "P0");

    // The capture starts after the first spawner has run, so the three warnings belong to the
    // three spawners below. Running 5 s shows that each warns once and not on every round.
    testsupport::LogCapture log;
    auto& none = Spawner<game::CustomerTraffic>("CustomerTraffic", R"("movementTime": 1, "customers": [])");
    auto& carless = Spawner<game::CarTraffic>("CarTraffic", R"("cars": [], "customers": )" + People(2));
    auto& empty =
        Spawner<game::CarTraffic>("CarTraffic", R"("cars": [{"template": "T/Car"}], "customers": [])");
    Run(5);
    EXPECT_EQ(none.Spawned(), 0);
    EXPECT_EQ(carless.Spawned(), 0);
    EXPECT_EQ(empty.Spawned(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
    EXPECT_TRUE(log.Contains("has no people")) << log.Lines().size();
    EXPECT_TRUE(log.Contains("has no cars"));
    EXPECT_TRUE(log.Contains("has no passengers"));
}

// The first two people come at 0 and 2 s, parted by the pause. The second then takes 10 s, so the
// next group starts at 12 s, and being a group of one it adds no pause: the fourth person comes at
// 22 s. These moments are checked 0.1 s before and after.
TEST_F(TrafficTest, AGroupOfTwoHasOnePauseAndAGroupOfOneWaitsOnlyTheTravelTime) {
    // A group of two (P1, P2), then a group of one (P1).
    for (int v : {2, 1, 2, 1, 1})
        random->PushInt(v);
    auto& walkers = Spawner<game::CustomerTraffic>(
        "CustomerTraffic",
        R"("movementTime": 10, "minInterval": 2, "maxInterval": 2, "customers": )" + People(3));
    const struct {
        double at;
        int spawned;
    } timeline[] = {{0.5, 1}, {1.9, 1}, {2.1, 2}, {11.9, 2}, {12.1, 3}, {21.9, 3}, {22.1, 4}};
    double now = 0;
    for (const auto& [at, spawned] : timeline) {
        Run(at - now);
        now = at;
        EXPECT_EQ(walkers.Spawned(), spawned) << "at " << at << " s";
    }
}

// A new car comes after 10 s of travel plus a 3 s pause, hence at 0, 13 and 26 s.
TEST_F(TrafficTest, EqualIntervalsGiveAConstantPauseAndOneCarIsOnTheRoadAtATime) {
    auto& cars =
        Spawner<game::CarTraffic>("CarTraffic", R"("movementTime": 10, "minInterval": 3, "maxInterval": 3,
        "cars": [{"template": "T/Car"}], "customers": )" +
                                                    People(3));
    const struct {
        double at;
        int spawned;
    } timeline[] = {{0.5, 1}, {12.9, 1}, {13.1, 2}, {25.9, 2}, {26.1, 3}};
    double now = 0;
    for (const auto& [at, spawned] : timeline) {
        // Steps by hand instead of through Run so that the number of live cars is checked after
        // every frame. The small tolerance stops the summed frame times from falling a hair short
        // and adding one extra step.
        while (now + 1e-9 < at) {
            engine.Step(kFrame);
            now += kFrame;
            ASSERT_LE(cars.Live(), 1) << "at " << now << " s";
        }
        EXPECT_EQ(cars.Spawned(), spawned) << "at " << at << " s";
    }
}

TEST_F(TrafficTest, ThePassengerRidesInItsCarAndGoesWithIt) {
    random->PushInt(0);  // the left end
    random->PushInt(0);  // the only car
    random->PushInt(1);  // P1
    auto& cars = Spawner<game::CarTraffic>(
        "CarTraffic", R"("movementTime": 10, "cars": [{"template": "T/Car"}], "customers": )" + People(2));
    Run(kFrame);
    const std::vector<engine::GameObject*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    const engine::Handle<engine::GameObject> passenger(made[0]);
    ASSERT_NE(passenger->Parent(), nullptr);
    EXPECT_EQ(passenger->Parent()->Name(), "Seat");
    const engine::Handle<engine::GameObject> car(passenger->Parent()->Parent());
    ASSERT_NE(car->GetComponent<game::Car>(), nullptr);
    // The route of 10 units in 10 s means 1 unit per second, so one frame moves the car about
    // 0.017, within the 0.05 allowed.
    EXPECT_NEAR(car->GetTransform().Position().x, -5, 0.05);

    Run(5);
    EXPECT_NEAR(car->GetTransform().Position().x, 0, 0.1);
    EXPECT_NEAR(passenger->GetTransform().Position().x, car->GetTransform().Position().x, 1e-4);
    EXPECT_NEAR(passenger->GetTransform().Position().y, 0.5, 1e-4);

    Run(5.1);
    EXPECT_FALSE(car.Alive());
    EXPECT_FALSE(passenger.Alive());
    EXPECT_EQ(cars.Live(), 0);
}

TEST_F(TrafficTest, PeopleFaceTheirWayAndStandWhereTheyAreWhenBothEndsMeet) {
    const engine::Quaternion right = game::Traffic::Facing({0, 0, 0}, {4, 0, 0});
    EXPECT_NEAR((right * Vector3::Forward()).x, 1, 1e-5);
    // Both a zero distance and one of 0.000005 are too short to give a direction, so the result is
    // no turn instead of an arbitrary or undefined one.
    for (const Vector3 to : {Vector3{0, 0, 0}, Vector3{0.000005f, 0, 0}}) {
        const engine::Quaternion none = game::Traffic::Facing({0, 0, 0}, to);
        EXPECT_EQ(none, engine::Quaternion::Identity()) << to.x;
    }

    dir.Write("T/Still.template.json",
              R"({"name": "Still", "components": [{"type": "CustomerTraffic", "fields": {
        "leftPoint": [1, 0, 0], "rightPoint": [1, 0, 0], "movementTime": 2, "customers": )" +
                  People(2) + "}}]}");
    instantiator.Instantiate("T/Still", level);
    Run(1);
    const std::vector<engine::GameObject*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    const engine::Quaternion turn = made[0]->GetTransform().Rotation();
    EXPECT_EQ(turn, engine::Quaternion::Identity());
    EXPECT_EQ(made[0]->GetTransform().Position(), (Vector3{1, 0, 0}));
}

TEST_F(TrafficTest, NothingMovesOrComesWhileTheGameStandsStill) {
    engine.GetTime().SetTimeScale(0);
    auto& walkers = Spawner<game::CustomerTraffic>(
        "CustomerTraffic",
        R"("movementTime": 2, "minInterval": 1, "maxInterval": 1, "customers": )" + People(3));
    // The first person is made without any wait, so there is one even at time scale 0, while the
    // pause and the travel stand still.
    Run(5);
    ASSERT_EQ(walkers.Spawned(), 1);
    const engine::Handle<engine::GameObject> walker(Made().at(0));
    const Vector3 start = walker->GetTransform().Position();
    EXPECT_NEAR(std::fabs(start.x), 5, 1e-4);

    engine.GetTime().SetTimeScale(1);
    // One second is half the travel time of 2 s, so the walker is still alive when its position is
    // read.
    Run(1);
    EXPECT_NE(walker->GetTransform().Position(), start);
}

TEST_F(TrafficTest, EachActiveAnimatorOfACrowdGetsItsOwnOffset) {
    const std::string controller =
        R"({"name": "Idle", "parameters": [{"name": "Offset", "type": "Float"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";
    auto fan = [&](const std::string& name, bool active) {
        return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "Animator", "fields": {"controller": )" + controller + "}}]}";
    };
    dir.Write("T/Crowd.template.json",
              R"({"name": "Crowd", "components": [{"type": "Spectators"}], "children": [)" + fan("A", true) +
                  ", " + fan("B", true) + ", " + fan("Away", false) + R"(, {"name": "Sign"}]})");
    // One draw is queued per active animator, taken in child order: A gets 0.25 and B 0.75. Away
    // is inactive and keeps its default of 0, and Sign has no animator.
    random->PushFloat(0.25f);
    random->PushFloat(0.75f);
    engine::GameObject* crowd = instantiator.Instantiate("T/Crowd", level);
    ASSERT_NE(crowd, nullptr);
    Run(kFrame);
    const auto& animators = crowd->GetComponent<game::Spectators>()->Animators();
    ASSERT_EQ(animators.size(), 2u);
    EXPECT_FLOAT_EQ(animators[0]->GetFloat("Offset"), 0.25f);
    EXPECT_FLOAT_EQ(animators[1]->GetFloat("Offset"), 0.75f);
    const engine::Animator* away =
        crowd->GetTransform().Find("Away")->GetGameObject().GetComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(away->GetFloat("Offset"), 0);
}

TEST_F(TrafficTest, TheAmbientDrawsLeaveTheGamesRandomSourceAlone) {
    auto ambientDraws = std::make_unique<engine::ScriptedRandom>();
    engine::ScriptedRandom& scriptedAmbient = *ambientDraws;
    for (int v : {1, 2})
        scriptedAmbient.PushInt(v);
    engine::Context& street = container.CreateContext("Street", &level);
    street.Bind<game::AmbientRandom>().FromInstance(
        std::make_unique<game::AmbientRandom>(std::move(ambientDraws)));
    street.Start();
    // Queued on the game's source only to stay there: one pending integer at the end proves that
    // no integer was drawn from it.
    random->PushInt(0);
    dir.Write("T/Ambient.template.json", R"({"name": "Ambient", "components": [{"type": "CustomerTraffic",
        "fields": {"movementTime": 10, "customers": )" +
                                             People(3) + "}}]}");
    instantiator.Instantiate("T/Ambient", street);
    Run(1);
    EXPECT_EQ(MadeNames(), (std::vector<std::string>{"P2"}));
    EXPECT_EQ(scriptedAmbient.PendingInts(), 0u);
    EXPECT_EQ(random->PendingInts(), 1u);
}

TEST(TrafficContent, TheCheckReportsTooFewPeopleAndACarSpawnerWithoutUsableCars) {
    const struct {
        const char* name;
        std::string fields;
        const char* field;  // the field reported, or none
    } cases[] = {
        {"two people and a car",
         R"("cars": [{"template": "T/Car"}], "customers": [{"template": "T/P0"}, {"template": "T/P1"}])",
         nullptr},
        {"one person", R"("cars": [{"template": "T/Car"}], "customers": [{"template": "T/P0"}])",
         "customers"},
        {"no cars", R"("cars": [], "customers": [{"template": "T/P0"}, {"template": "T/P1"}])", "cars"},
        {"a car without a seat",
         R"("cars": [{"template": "T/P0"}], "customers": [{"template": "T/P0"}, {"template": "T/P1"}])",
         "cars"},
    };
    // Each case gets a fresh folder, registry and issue list. In the last case P0 exists but has
    // no Car component, so it is unusable as a car and the cars field is reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder dir;
        dir.Write("T/P0.template.json", R"({"name": "P0"})");
        dir.Write("T/P1.template.json", R"({"name": "P1"})");
        dir.Write(
            "T/Car.template.json",
            R"({"name": "Car", "components": [{"type": "Car", "fields": {"customerPoint": {"object": ""}}}]})");
        dir.Write(
            "T/Road.template.json",
            R"({"name": "Road", "components": [{"type": "CarTraffic", "fields": {)" + c.fields + "}}]}");
        engine::ContentRegistry registry;
        engine::RegisterEngineComponents(registry.components);
        game::RegisterTrafficComponents(registry);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        if (!c.field) {
            // The text after an expectation is evaluated only when it fails, so front is never
            // called on an empty list.
            EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
            continue;
        }
        ASSERT_FALSE(issues.Empty());
        bool found = false;
        for (const auto& issue : issues.All())
            found |= issue.file == "T/Road.template.json" && issue.path.find(c.field) != std::string::npos;
        EXPECT_TRUE(found) << issues.All().front().Describe();
    }
}

}  // namespace
