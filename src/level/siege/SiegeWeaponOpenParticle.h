#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "level/battle/TemplateSpawner.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class SiegeWeapon;

// A siege weapon's first appearance: a puff while its workshop is being built right now.
class SiegeWeaponOpenParticle : public engine::Component {
public:
    engine::Handle<SiegeWeapon> _siegeWeapon;
    const engine::Template* _particle = nullptr;
    engine::Handle<engine::GameObject> _hide;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void OnEnable() override;

private:
    TemplateSpawner spawner_;
};

}  // namespace game
