/*
 * Runs the common part of opening a crate: a tap plays the effect and sound, then hands over to
 * the derived class's Create. Inject has to run first, since template lookup and the effect depend
 * on what it resolves.
 */
#include "level/workshops/Presenter.h"

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/factories/GameFactory.h"

namespace game {

void Presenter::Inject(const engine::Resolver& resolver) {
    _gameFactory = &resolver.Resolve<GameFactory>();
    context_ = &resolver.Resolve<engine::Context>();
    instantiator_ = &resolver.Resolve<engine::TemplateInstantiator>();
}

const engine::Template* Presenter::FindTemplate(const std::string& path) const {
    return path.empty() || !instantiator_ ? nullptr : instantiator_->Store().FindTemplate(path);
}

void Presenter::TrackCrateShown() {
    _shownTime = GetEngine().GetTime().GameTime();
}

void Presenter::OnClick() {
    // The effect gets no parent, so it does not go away with the crate.
    if (Particle && instantiator_ && context_)
        instantiator_->Instantiate(*Particle, *context_, nullptr, GetTransform().Position(),
                                   engine::Quaternion::Identity());
    AudioExtensions::Play(GetEngine(), SoundId::Pouf, 0.5f);
    // Create comes last because an implementation may destroy this crate's object.
    Create();
}

}  // namespace game
