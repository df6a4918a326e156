#pragma once

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/ticks/TicksService.h"

namespace ticktest {

// A level context with the scene's TicksService, driven frame by frame at 60 frames per second.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() {
        level.Bind<game::TicksService>();
        level.Start();
    }

    game::TicksService& Ticks() { return level.Resolve<game::TicksService>(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 60);
    }

    // A root made through the level's context, so its components are injected.
    template <typename T>
    T& Make(const std::string& name) {
        T* made = nullptr;
        level.Instantiate(name, [&](engine::GameObject& o) { made = &o.AddComponent<T>(); });
        return *made;
    }

    engine::Engine engine;
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
};

}  // namespace ticktest
