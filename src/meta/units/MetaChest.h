#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Context;
class Template;
}  // namespace engine

namespace game {

// The chest standing on an arena level; it opens in a puff once the reward is taken.
class MetaChest : public engine::Component {
public:
    static constexpr float kPoufVolume = 0.5f;

    const engine::Template* Particle = nullptr;

    void Inject(const engine::Resolver& resolver) override;
    // The puff at its place, the sound, and the chest is gone.
    void Init();

private:
    engine::Context* context_ = nullptr;
};

}  // namespace game
