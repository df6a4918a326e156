/*
 * Measures frames, physics steps and ray casts in a scene of 200 walking agents and 300 static
 * boxes. Populate builds the scene, optionally with a walk graph, and steps one frame so that the
 * walkers have their first destination before timing starts. Each benchmark then repeats a single
 * call on that scene.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr int kAgents = 200;
constexpr int kStaticColliders = 300;  // with one collider per agent: 500 in all

// Walks back and forth between two points, as units do between their posts.
class Walker : public engine::Component {
public:
    engine::Vector3 a, b;
    bool toB = true;

protected:
    // Update uses the cached agent without a test, so the object needs a NavAgent before its
    // Walker starts; Populate adds them in that order.
    void Start() override {
        agent_ = GetGameObject().GetComponent<engine::NavAgent>();
        Go();
    }
    void Update() override {
        // The small margin lets an agent that halts a hair outside its stopping distance still
        // count as arrived and turn round.
        if (agent_->RemainingDistance() <= agent_->StoppingDistance() + 0.01f) {
            toB = !toB;
            Go();
        }
    }

private:
    void Go() { agent_->SetDestination(toB ? b : a); }
    engine::NavAgent* agent_ = nullptr;
};

// A level-sized scene: agents with body colliders among static boxes, one in six a trigger zone.
void Populate(engine::Engine& e, bool withGraph) {
    // The fixed seed repeats the same draws in every run. Building the graph draws nothing, so the
    // boxes land in the same places with and without it. Agent speeds do differ from the second
    // agent on, because without the graph each agent also draws its goal.
    engine::SeededRandom random(42);
    auto at = [&](float span) {
        return engine::Vector3(random.Range(-span, span), 0, random.Range(-span, span));
    };
    if (withGraph) {
        std::vector<engine::Vector3> nodes;
        std::vector<std::array<int, 2>> edges;
        for (int z = 0; z < 6; ++z) {
            for (int x = 0; x < 6; ++x) {
                nodes.push_back({x * 10.0f - 25, 0, z * 10.0f - 25});
                // Nodes are numbered row by row, and each is linked to its left neighbour and to
                // the one in the row before. For x = 2, z = 1 the index is 8, the position (-5, 0,
                // -15), and the links go to nodes 7 and 2.
                const int i = z * 6 + x;
                if (x > 0)
                    edges.push_back({i - 1, i});
                if (z > 0)
                    edges.push_back({i - 6, i});
            }
        }
        auto& graph = e.CreateObject("ground").AddComponent<engine::WalkGraph>();
        graph.Set(std::move(nodes), std::move(edges));
        graph.SetReach(1.5f);
    }
    for (int i = 0; i < kStaticColliders; ++i) {
        engine::GameObject& o = e.CreateObject("prop");
        o.GetTransform().SetPosition(at(30));
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize({1.5f, 2, 1.5f});
        box.SetTrigger(i % 6 == 0);
    }
    for (int i = 0; i < kAgents; ++i) {
        engine::GameObject& o = e.CreateObject("unit");
        // Spreads the agents over six rows from -25 to 25, the same z values as the graph's nodes;
        // agent 7 starts at z = -15.
        const float lane = static_cast<float>(i % 6) * 10.0f - 25;
        o.GetTransform().SetPosition({-25, 0, lane});
        o.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        auto& agent = o.AddComponent<engine::NavAgent>();
        agent.SetSpeed(random.Range(2.0f, 4.0f));
        auto& w = o.AddComponent<Walker>();
        w.a = {-25, 0, lane};
        w.b = withGraph ? engine::Vector3(25, 0, 25 - lane) : at(30);
    }
    e.Step(1.0 / 60);  // start pass
}

void BM_FrameWith200AgentsAnd500Colliders(benchmark::State& state) {
    engine::Engine e;
    Populate(e, state.range(0) != 0);
    for (auto _ : state)
        e.Step(1.0 / 60);
    state.counters["contacts"] = static_cast<double>(engine::PhysicsWorld::Of(e).ContactCount());
}
BENCHMARK(BM_FrameWith200AgentsAnd500Colliders)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("graph")
    ->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWith500Colliders(benchmark::State& state) {
    engine::Engine e;
    Populate(e, false);
    auto& world = engine::PhysicsWorld::Of(e);
    // Steps the physics world directly instead of running a whole engine frame.
    for (auto _ : state)
        world.Step(0.02f);
}
BENCHMARK(BM_PhysicsStepWith500Colliders)->Unit(benchmark::kMicrosecond);

void BM_RaycastAgainst500Colliders(benchmark::State& state) {
    engine::Engine e;
    Populate(e, false);
    auto& world = engine::PhysicsWorld::Of(e);
    // Falls half a unit for each unit forward, so from a height of 20 at z = -40 it meets the
    // ground plane at the origin, in the middle of the boxes.
    const engine::Ray ray({0, 20, -40}, {0, -0.5f, 1});
    for (auto _ : state)
        benchmark::DoNotOptimize(world.Raycast(ray));
}
BENCHMARK(BM_RaycastAgainst500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
