#include "infrastructure/installers/GameInstallers.h"

#include <memory>

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/input/CameraShakeService.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/installers/AudioManagerInstaller.h"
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
#include "level/wallet/WalletService.h"

namespace game {

namespace {

// The scene's DataScene from the installer's settings.
void SceneInstaller(engine::Context& context, engine::FieldReader& f) {
    auto data = std::make_unique<DataScene>();
    f.ReadComponent("mainCamera", data->MainCamera);
    f.ReadComponent("enterPoint", data->EnterPoint);
    f.ReadComponent("exitPoint", data->ExitPoint);
    f.ReadComponent("cashierSpawnPoint", data->CashierSpawnPoint);
    f.ReadComponent("investorPoint", data->InvestorPoint);
    f.ReadComponent("confetti", data->Confetti);
    DataRenovate renovate;
    if (f.Read("dataRenovate", renovate))
        data->DataRenovate = renovate;
    f.Read("cameraBounds", data->CameraBounds);
    f.Read("gameType", data->GameType);
    f.Read("eventType", data->EventType);
    f.Read("cameraSwipeSpeed", data->CameraSwipeSpeed);
    context.Bind<DataScene>().FromInstance(std::move(data));
}

void BindStates(engine::Context& context) {
    context.Bind<LoadLevelState>().Construct<DataScene, RoutineRunner>();
    context.Bind<GameLoopState>().Construct<engine::Engine>();
    context.Bind<GamePauseState>().Construct<engine::Engine>();
    context.Bind<GameWinState>().Construct<SaveLoadService, DataScene, SceneLoader>();
    context.Bind<GameOpenState>().Construct<engine::Engine, DataScene>();
}

void BindMachine(engine::Context& context) {
    context.Bind<GameStateMachine>()
        .Construct<LoadLevelState, GameLoopState, GameWinState, GamePauseState, GameOpenState>();
}

// The level's services, in binding order.
void InstallSceneServices(engine::Context& context) {
    InstallGameStateMachine(context);
    context.Bind<WalletService>();
    context.Bind<CameraShakeService>().Construct<DataScene, RoutineRunner, engine::Engine>();
    context.Bind<InputService>().Construct<DataScene, engine::Engine, engine::Optional<InputSettings>>();
}

}  // namespace

void InstallGameStateMachine(engine::Context& context) {
    BindMachine(context);
    BindStates(context);
}

void RegisterGameInstallers(engine::InstallerRegistry& registry) {
    registry.Register("SceneInstaller", SceneInstaller);
    // The level's services; the battle form adds the battle service once it exists.
    registry.Register("SceneServicesInstaller",
                      [](engine::Context& c, engine::FieldReader&) { InstallSceneServices(c); });
    registry.Register("BattleSceneServicesInstaller",
                      [](engine::Context& c, engine::FieldReader&) { InstallSceneServices(c); });
    registry.Register("GameStateMachineInstaller",
                      [](engine::Context& c, engine::FieldReader&) { BindMachine(c); });
    registry.Register("WalletServiceInstaller",
                      [](engine::Context& c, engine::FieldReader&) { c.Bind<WalletService>(); });
    registry.Register("MetaStateMachineInstaller",
                      [](engine::Context& c, engine::FieldReader&) { c.Bind<LoadMetaState>(); });
    registry.Register("AudioManagerInstaller", AudioManagerInstaller);
}

}  // namespace game
