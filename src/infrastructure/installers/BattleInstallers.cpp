/*
 * Binds what battle, monster and gates levels add to the common level bindings. Scene records are
 * filled from the installer's settings and handed to the context, and the services name the types
 * they are constructed from, some of which the common installers bind.
 */
#include "infrastructure/installers/BattleInstallers.h"

#include <memory>

#include "engine/di/Context.h"
#include "engine/resources/FieldReader.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/windows/UIManager.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/BattleService.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/Enemy.h"
#include "level/battle/EnemyHpProgressProvider.h"
#include "level/siege/MonsterService.h"
#include "level/siege/TransformationService.h"
#include "level/workshops/WorkshopService.h"

namespace game {

void InstallBattleScene(engine::Context& context, engine::FieldReader& f) {
    auto data = std::make_unique<BattleEventDataScene>();
    f.ReadComponents("enemies", data->Enemies);
    f.Read("tapDamagePercent", data->TapDamagePercent);
    f.Read("battleZoneValue", data->BattleZoneValue);
    f.Read("cameraOffsetZ", data->CameraOffsetZ);
    f.ReadComponents("warriorTargets", data->WarriorTargets);
    // The record moves into the context, so every field has to be read before this. The progress
    // provider bound next is constructed from it.
    context.Bind<BattleEventDataScene>().FromInstance(std::move(data));
    context.Bind<EnemyHpProgressProvider>().Construct<BattleEventDataScene>();
}

void InstallBattleServices(engine::Context& context) {
    context.Bind<BattleService>()
        .Construct<BattleEventDataScene, WorkshopService, UIManager, DataScene, engine::Engine>();
}

void InstallMonsterServices(engine::Context& context, engine::FieldReader& f) {
    context.Bind<MonsterService>();
    // The same function is also registered as an installer of its own, so a change to it reaches
    // both kinds of level.
    InstallTransformationService(context, f);
}

void InstallTransformationService(engine::Context& context, engine::FieldReader& f) {
    TransformationData data;
    f.Read("transformationValues", data.TransformationValues);
    // The empty type list asks the container for nothing; the thresholds go in as a ready value.
    context.Bind<TransformationService>().Construct<>(std::move(data));
}

}  // namespace game
