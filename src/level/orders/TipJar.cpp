/*
 * Spins a jar and, on the first tap, turns a share of the workshops' profit into gold, raises its
 * event and destroys its own object. Inject supplies the optional helpers and Init the wallet and
 * workshop services. Without both of those services a tap still plays the sound and removes the
 * jar, but pays nothing.
 */
#include "level/orders/TipJar.h"

#include <algorithm>
#include <limits>

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/orders/ISkillValues.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/workshops/WorkshopService.h"

namespace game {

void TipJar::Inject(const engine::Resolver& resolver) {
    skills_ = resolver.TryResolve<ISkillValues>();
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

void TipJar::Init(WalletService& walletService, WorkshopService& workshopService) {
    _walletService = &walletService;
    _workshopService = &workshopService;
}

void TipJar::Update() {
    // The step follows the frame time: at 2 seconds a turn, a frame of 0.1 s turns the jar 18
    // degrees.
    const float degrees = 360.0f / kSpinSeconds * GetEngine().GetTime().DeltaTime();
    engine::Transform& t = GetTransform();
    t.SetRotation(t.Rotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3(0, 1, 0)));
}

void TipJar::OnClick() {
    if (collected_ || GetGameObject().DestroyPending())
        return;
    // Set before the payment, so a second tap on the same jar pays nothing.
    collected_ = true;
    CalculateIncome();
    AudioExtensions::Play(GetEngine(), SoundId::Money, 0.5f);
    if (_particleSystemTemplate && context_ && instantiator_)
        instantiator_->Instantiate(*_particleSystemTemplate, *context_, nullptr, GetTransform().Position(),
                                   engine::Quaternion::Identity());
    increased_.Raise();
    GetEngine().Destroy(GetGameObject());
}

void TipJar::CalculateIncome() {
    if (!_walletService || !_workshopService)
        return;
    const double sum = _workshopService->GetAllProfit();
    const std::optional<float> generosity =
        skills_ ? skills_->SkillValue(SkillType::Generosity) : std::nullopt;
    const double g = generosity.value_or(1.0f);
    // A profit of 2000 at 5 percent with a generosity of 1.5 pays about 150. A missing skill value
    // counts as 1, and a profit of 0 still pays the lower bound of 1.
    const double money = std::clamp(g * (sum * static_cast<double>(_percent / 100.0f)), 1.0,
                                    std::numeric_limits<double>::max());
    if (OrderMoneyWidget* label = _workshopService->CreateItemMoneyWidget(money, GetTransform()))
        label->Close(GetTransform().Position());
    _walletService->SetCurrentMoney(money + _walletService->CurrentMoney());
}

}  // namespace game
