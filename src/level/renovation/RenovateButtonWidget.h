#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class BuyInfo;
class RenovationService;

// On the HUD renovate button: its can-afford hint shows while the level can be renovated.
class RenovateButtonWidget : public engine::Component {
public:
    engine::Handle<game::BuyInfo> BuyInfo;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    RenovationService* _renovationService = nullptr;
};

}  // namespace game
