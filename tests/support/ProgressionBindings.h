/*
 * Adds a chain of services to a level context, where later ones take earlier ones: customization
 * goes into chests, chests into rewards, and rewards together with the concrete sub-tasks into the
 * level sub-tasks. Types wrapped in Optional are those a service can be built without. The
 * remaining types must come from the caller's own bindings.
 */
#pragma once

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/UIManager.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"
#include "monetization/AdInterstitialManager.h"
#include "progression/chests/ChestsService.h"
#include "progression/events/EventService.h"
#include "progression/rewards/RewardService.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTasksConcreteService.h"

namespace testsupport {

// The wardrobe, the chests, the rewards and the sub-tasks of a level context that already binds the
// window manager (BindLevelWindows), the wallet, the routine runner and the ad manager.
inline void BindProgression(engine::Context& level) {
    level.Bind<game::CustomizeService>().Construct<game::StaticDataService, engine::Optional<game::UIManager>>();
    level.Bind<game::ChestsService>()
        .Construct<game::CustomizeService, game::RoutineRunner, game::AdInterstitialManager, engine::Engine,
                   engine::Context, engine::TemplateInstantiator, engine::Optional<game::UIManager>,
                   engine::Optional<engine::ResourceStore>>();
    level.Bind<game::RewardService>().Construct<game::WalletService, game::ChestsService, engine::Optional<engine::Engine>>();
    // The scene data comes from BindLevelWindows. Neither helper binds BattleEventDataScene, so a
    // fixture that wants battle events has to bind it itself.
    level.Bind<game::SubTasksConcreteService>()
        .Construct<game::DataScene, engine::Optional<game::BattleEventDataScene>>();
    // EventService is likewise left to the fixture, while the reward service and the concrete
    // sub-tasks are the ones bound above.
    level.Bind<game::LevelSubTaskService>()
        .Construct<game::DataScene, game::SubTasksConcreteService, game::RewardService, engine::Engine,
                   engine::Optional<game::EventService>>();
}

}  // namespace testsupport
