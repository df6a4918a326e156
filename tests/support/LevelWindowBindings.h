#pragma once

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"

namespace testsupport {

// What every level fixture with windows binds first: the engine and its resources, the scene's
// data, the static data, the ticks and the window manager.
inline void BindLevelWindows(engine::Context& level, engine::Engine& engine, engine::ResourceStore& store,
                             engine::TemplateInstantiator& instantiator, game::DataScene& data) {
    level.Bind<engine::Engine>().FromInstance(engine);
    level.Bind<engine::ResourceStore>().FromInstance(store);
    level.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
    level.Bind<game::DataScene>().FromInstance(data);
    level.Bind<game::StaticDataService>().Construct<engine::ResourceStore>();
    level.Bind<game::TicksService>();
    level.Bind<game::WindowsService>().Construct<game::StaticDataService>();
    level.Bind<game::UIManager>()
        .Construct<game::WindowsService, game::StaticDataService, engine::Context,
                   engine::TemplateInstantiator>();
}

}  // namespace testsupport
