/*
 * Gives the visitor its tap, arrival and departure behaviour. A tap asks InvestorService to open
 * the offer, while Arrive and Leave share one effect routine. Dependencies are resolved with
 * TryResolve and tested before use, so a missing one only drops its part.
 */
#include "level/investor/Investor.h"

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/investor/InvestorService.h"

namespace game {

void Investor::Inject(const engine::Resolver& resolver) {
    _investorService = resolver.TryResolve<InvestorService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
    context_ = resolver.TryResolve<engine::Context>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

void Investor::OnClick() {
    if (_investorService)
        _investorService->CreateWindow();
}

void Investor::Arrive() {
    Pouf();
}

void Investor::Leave() {
    // Must come before Destroy, because the effect is placed at this unit's own position.
    Pouf();
    GetGameObject().Destroy();
}

void Investor::Pouf() {
    if (haptics_)
        haptics_->LightImpact();
    AudioExtensions::Play(GetEngine(), SoundId::Pouf, 0.5f);
    if (Particle && instantiator_ && context_)
        instantiator_->Instantiate(*Particle, *context_, nullptr, GetTransform().Position(),
                                   engine::Quaternion::Identity());
}

}  // namespace game
