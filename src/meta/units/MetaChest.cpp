/*
 * Replaces the chest with a puff and a sound, then destroys its object.
 */
#include "meta/units/MetaChest.h"

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"

namespace game {

void MetaChest::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
}

void MetaChest::Init() {
    // A destroyed object can still be reached while its removal is pending; this check keeps a
    // second Init from repeating the puff and the sound.
    if (GetGameObject().DestroyPending())
        return;
    auto* instantiator = context_ ? context_->TryResolve<engine::TemplateInstantiator>() : nullptr;
    // The puff is made without a parent, so it doesn't go away with the chest. Without a template
    // or instantiator the chest still sounds and disappears.
    if (Particle && instantiator)
        instantiator->Instantiate(*Particle, *context_, nullptr, GetTransform().Position(),
                                  engine::Quaternion::Identity());
    AudioExtensions::PlayMeta(GetEngine(), SoundId::Pouf, kPoufVolume);
    GetGameObject().Destroy();
}

}  // namespace game
