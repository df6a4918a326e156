#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/ticks/MonoCache.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"

namespace game {

class WalletService;

// The level-up button of the upgrade card. Held down it buys at once, again after the start
// interval, then every interval, while it stays interactable.
class WorkshopUpgradeButton : public MonoCache,
                              public ITick,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    static constexpr float kMoneyVolume = 0.5f;

    engine::Handle<ButtonWithText> Button;
    engine::Handle<SwitchSpritesWithIcon> SwitchSprites;
    float Interval = 0.1f;
    float StartInterval = 0.3f;

    void Inject(const engine::Resolver& resolver) override;

    void SetAction(std::function<void()> action) { _action = std::move(action); }
    // Interactable while below the maximum level and the stored gold covers the price.
    void UpdateInfo(double price, bool isMax);

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void Tick() override;

    bool IsHeld() const { return _isClick; }
    bool CanBuy() const { return _canBuy; }

protected:
    void OnDisable() override;

private:
    void TryBuy();

    WalletService* _walletService = nullptr;  // the scene's, which outlives the card
    bool _isClick = false;
    std::function<void()> _action;
    float _remainingSeconds = 0;
    bool _canBuy = false;
};

}  // namespace game
