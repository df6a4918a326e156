#pragma once

#include "engine/core/Object.h"
#include "engine/di/Context.h"
#include "engine/scene/Component.h"
#include "infrastructure/helpers/BuyInfo.h"

namespace game {

// On a HUD button: its can-afford hint shows while the condition of a level service holds.
template <typename TService, bool (TService::*Condition)() const>
class BuyInfoButton : public engine::Component {
public:
    engine::Handle<game::BuyInfo> BuyInfo;

    void Inject(const engine::Resolver& resolver) override { service_ = resolver.TryResolve<TService>(); }

protected:
    void Start() override {
        game::BuyInfo* hint = BuyInfo.Get();
        if (!hint || !service_)
            return;
        // The service belongs to the level scene, which outlives its HUD.
        hint->Init([service = service_] { return (service->*Condition)(); });
    }

private:
    TService* service_ = nullptr;
};

}  // namespace game
