#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "infrastructure/input/IClickable.h"
#include "level/workshops/ISubTaskObserver.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class ISkillValues;
class WalletService;
class WorkshopService;

// A jar a served counter may leave; a tap pays a share of the workshops' profit.
class TipJar : public engine::Component, public IClickable, public ISubTaskObserver {
public:
    static constexpr float kSpinSeconds = 2;

    // The collection effect; owned by the resources.
    const engine::Template* _particleSystemTemplate = nullptr;
    // Percent of the total workshop profit.
    float _percent = 5;

    void Inject(const engine::Resolver& resolver) override;
    void Init(WalletService& walletService, WorkshopService& workshopService);
    void OnClick() override;
    // Pays the tip: the generosity skill times the percent of all profit, at least 1.
    void CalculateIncome();
    void Update() override;

    engine::Event<>& Increased() override { return increased_; }

private:
    WalletService* _walletService = nullptr;
    WorkshopService* _workshopService = nullptr;
    const ISkillValues* skills_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    bool collected_ = false;
    engine::Event<> increased_;
};

}  // namespace game
