#pragma once

#include "infrastructure/factories/InjectingFactory.h"

namespace engine {
class Context;
class Engine;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class MetaDataScene;
class MetaLevel;
class MetaPlayer;
class MetaWarrior;
class StaticDataService;

// Makes the arena's hero, a random enemy and a random level under the arena's world, through the
// container so that all of them are injected.
class MetaGameFactory {
public:
    MetaGameFactory(StaticDataService& staticData, MetaDataScene& sceneData, engine::Context& context,
                    engine::TemplateInstantiator& instantiator, engine::Engine& engine);

    // At the start point; none (with an error line) when the scene lacks the template.
    MetaPlayer* CreatePlayer();
    // One of the enemy templates, at the enemy spawn point.
    MetaWarrior* CreateEnemy();
    // One of the level decorations at the world's place, with the chest on it.
    MetaLevel* CreateLevel();

private:
    const engine::Template* Draw(const std::vector<const engine::Template*>& templates) const;

    MetaDataScene& sceneData_;
    engine::Engine& engine_;
    InjectingFactory factory_;
};

}  // namespace game
