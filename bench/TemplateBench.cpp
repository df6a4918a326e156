/*
 * Measures how long it takes to build one tree of game objects from a template. The template is
 * generated as JSON and written to a temporary directory, over which a resource store is opened;
 * the registry tells how the fields of a Spin are read. Each iteration instantiates the tree under
 * the application context, then destroys it with the timer stopped.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"

namespace {

class Spin : public engine::Component {
public:
    float speed = 0;
    engine::Handle<engine::Transform> target;
};

// 1 root, 10 groups of 19 leaves (201 objects) with a component each that points at its group.
engine::Json MakeTemplate() {
    engine::Json root = {{"name", "Root"}, {"children", engine::Json::array()}};
    for (int g = 0; g < 10; ++g) {
        engine::Json group = {{"name", "G" + std::to_string(g)}, {"children", engine::Json::array()}};
        for (int i = 0; i < 19; ++i) {
            group["children"].push_back(
                {{"name", "L" + std::to_string(i)},
                 {"transform", {{"position", {i, 0, g}}}},
                 {"components",
                  {{{"type", "Spin"}, {"fields", {{"speed", 1.5}, {"target", {{"object", "G" + std::to_string(g)}}}}}}}}});
        }
        root["children"].push_back(group);
    }
    return root;
}

void BM_Instantiate200ObjectTemplate(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "anvil-bench-templates";
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the store below is made.
    std::ofstream(dir / "Big.template.json") << MakeTemplate().dump();

    engine::ContentRegistry registry;
    // The type name and both field names must match the strings that MakeTemplate writes.
    registry.components.Register<Spin>("Spin", [](Spin& s, engine::FieldReader& f) {
        f.Read("speed", s.speed);
        f.ReadComponent("target", s.target);
    });
    engine::Engine e;
    engine::Container container(e);
    container.App().Start();
    engine::ResourceStore store(dir, registry);
    engine::TemplateInstantiator instantiator(e, store);
    const engine::Template* t = store.FindTemplate("Big");
    state.counters["objects"] = static_cast<double>(t->ObjectCount());
    for (auto _ : state) {
        engine::GameObject* o = instantiator.Instantiate(*t, container.App());
        // Destroying the tree and stepping a frame stay out of the measured time, and trees do not
        // pile up from one iteration to the next.
        state.PauseTiming();
        o->Destroy();
        e.Step(1.0 / 60);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Instantiate200ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
