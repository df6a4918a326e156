#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "level/battle/TemplateSpawner.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class TransformationService;

// An effect at each of its positions whenever the transformation goes up a level.
class TransformationEffects : public engine::Component {
public:
    const engine::Template* _effect = nullptr;
    std::vector<engine::Handle<engine::Transform>> _positions;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();

    TransformationService* _transformationService = nullptr;
    TemplateSpawner spawner_;
    engine::Subscription transformated_;
};

}  // namespace game
