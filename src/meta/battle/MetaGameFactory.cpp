/*
 * Builds the arena's units from templates named by the scene's data and places them under its
 * world transform. Each create method first gathers a template and a place, logs an error and
 * returns null when one is missing, and otherwise leaves the work to the injecting factory.
 * Enemies and levels are picked by Draw with the engine's random source, while the hero has one
 * fixed template. Nothing is remembered between calls, so a second call makes a second unit.
 */
#include "meta/battle/MetaGameFactory.h"

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/units/MetaChest.h"
#include "meta/units/MetaLevel.h"
#include "meta/units/MetaPlayer.h"
#include "meta/units/MetaWarrior.h"

namespace game {

MetaGameFactory::MetaGameFactory(StaticDataService& staticData, MetaDataScene& sceneData,
                                 engine::Context& context, engine::TemplateInstantiator& instantiator,
                                 engine::Engine& engine)
    : sceneData_(sceneData), engine_(engine), factory_(staticData, context, instantiator) {}

const engine::Template* MetaGameFactory::Draw(const std::vector<const engine::Template*>& templates) const {
    if (templates.empty())
        return nullptr;
    // With three templates the bounds are 0 and 3, so a valid index relies on Range leaving out
    // its upper bound.
    return templates[static_cast<size_t>(engine_.Random().Range(0, static_cast<int>(templates.size())))];
}

MetaPlayer* MetaGameFactory::CreatePlayer() {
    const engine::Transform* start = sceneData_.Point(MetaStates::Start);
    if (!sceneData_.Player || !start) {
        engine::Console::LogError("MetaGameFactory: the arena scene has no hero template or no start point");
        return nullptr;
    }
    return factory_.CreateFromTemplate<MetaPlayer>(*sceneData_.Player, start->Position(),
                                                   engine::Quaternion::Identity(),
                                                   sceneData_.WorldTransform.Get());
}

MetaWarrior* MetaGameFactory::CreateEnemy() {
    const engine::Template* drawn = Draw(sceneData_.Enemies);
    const engine::Transform* spawn = sceneData_.EnemySpawnPoint.Get();
    // An empty enemy list makes Draw return null and ends here too, just like a missing spawn
    // point.
    if (!drawn || !spawn) {
        engine::Console::LogError(
            "MetaGameFactory: the arena scene has no enemy template or no enemy spawn point");
        return nullptr;
    }
    return factory_.CreateFromTemplate<MetaWarrior>(*drawn, spawn->Position(), spawn->Rotation(),
                                                    sceneData_.WorldTransform.Get());
}

MetaLevel* MetaGameFactory::CreateLevel() {
    const engine::Template* drawn = Draw(sceneData_.Levels);
    engine::Transform* world = sceneData_.WorldTransform.Get();
    if (!drawn || !world) {
        engine::Console::LogError("MetaGameFactory: the arena scene has no level template or no world");
        return nullptr;
    }
    MetaLevel* level = factory_.CreateFromTemplate<MetaLevel>(*drawn, world->Position(),
                                                              engine::Quaternion::Identity(), world);
    const engine::Transform* chestPoint = sceneData_.ChestSpawnPoint.Get();
    // The chest is optional: without its template or its point the level is still returned and no
    // error is logged. Its parent is the level, not the world, so it belongs to the level drawn
    // here.
    if (level && sceneData_.Chest && chestPoint)
        factory_.CreateFromTemplate<MetaChest>(*sceneData_.Chest, chestPoint->Position(),
                                               engine::Quaternion::Identity(), &level->GetTransform());
    return level;
}

}  // namespace game
