#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "level/battle/TemplateSpawner.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class Projectile;

// What a projectile leaves when it hits: an effect at its place, and the projectile is gone.
class ProjectileImpact : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Projectile* Watched() const = 0;
    virtual const engine::Template* Effect() const = 0;

private:
    void OnDamaged();

    TemplateSpawner spawner_;
    engine::Subscription damaged_;
};

// A ballista's or catapult's shot: its particle where it hits.
class ProjectileParticle : public ProjectileImpact {
public:
    engine::Handle<game::Projectile> _projectile;
    const engine::Template* _particle = nullptr;

protected:
    Projectile* Watched() const override { return _projectile.Get(); }
    const engine::Template* Effect() const override { return _particle; }
};

// A siege warrior's cart: it explodes where its bombs hit.
class CartBombs : public ProjectileImpact {
public:
    const engine::Template* _explosion = nullptr;
    engine::Handle<game::Projectile> _projectile;

protected:
    Projectile* Watched() const override { return _projectile.Get(); }
    const engine::Template* Effect() const override { return _explosion; }
};

}  // namespace game
