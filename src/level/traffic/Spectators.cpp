/*
 * Gives each animator in the crowd its own random starting offset, using the ambient draws when
 * they are bound so that the game's own random sequence is not disturbed.
 */
#include "level/traffic/Spectators.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/traffic/AmbientRandom.h"

namespace game {

void Spectators::Inject(const engine::Resolver& resolver) {
    ambient_ = resolver.TryResolve<AmbientRandom>();
}

void Spectators::Start() {
    engine::IRandom& random = AmbientRandom::SourceOr(ambient_, GetEngine().Random());
    for (engine::Animator* animator : GetGameObject().GetComponentsInChildren<engine::Animator>()) {
        // Kept as handles, so a destroyed animator can be noticed by whoever reads the list.
        _animators.emplace_back(animator);
        animator->SetFloat(OFFSET, random.Range(0.0f, 1.0f));
    }
}

}  // namespace game
