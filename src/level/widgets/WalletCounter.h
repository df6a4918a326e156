#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class WalletService;

// A HUD counter of one wallet balance: while enabled its text shows the balance and follows the
// balance's event.
class WalletCounter : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetText(std::string text);
    virtual std::string CurrentText(const WalletService& wallet) const = 0;
    virtual engine::Subscription Follow(WalletService& wallet) = 0;

    engine::Handle<engine::Text>& CounterText() { return text_; }

private:
    WalletService* _walletService = nullptr;  // the scene's, which outlives the HUD
    engine::Handle<engine::Text> text_;
    engine::Subscription changed_;
};

}  // namespace game
