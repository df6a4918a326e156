#pragma once

namespace engine {
class Context;
class FieldReader;
}  // namespace engine

namespace game {

// What a battle level's scene installer binds after the DataScene: the scene's battle record from
// the installer's settings, then the enemy-health progress.
void InstallBattleScene(engine::Context& context, engine::FieldReader& f);
// What a battle level's services installer binds after the level's services.
void InstallBattleServices(engine::Context& context);
// A monster level's pets, then its transformation with the installer's thresholds
// ("transformationValues").
void InstallMonsterServices(engine::Context& context, engine::FieldReader& f);
// A gates level's transformation alone.
void InstallTransformationService(engine::Context& context, engine::FieldReader& f);

}  // namespace game
