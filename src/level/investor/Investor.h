#pragma once

#include "engine/scene/Component.h"
#include "infrastructure/input/IClickable.h"
#include "level/units/UnitBase.h"

namespace adapters {
class IHaptics;
}

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class InvestorService;

// The visitor at the investor spot: a tap opens the offer.
class Investor : public UnitBase, public IClickable {
public:
    // Played where it appears and where it leaves; owned by the resources.
    const engine::Template* Particle = nullptr;

    void Inject(const engine::Resolver& resolver) override;
    void OnClick() override;

    // The effect, the sound at half volume and a light haptic.
    void Arrive();
    // The same, then the investor goes.
    void Leave();

private:
    void Pouf();

    InvestorService* _investorService = nullptr;  // the scene's, which outlives the unit
    adapters::IHaptics* haptics_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
};

}  // namespace game
