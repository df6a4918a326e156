#pragma once

#include "level/widgets/WalletCounter.h"

namespace game {

// The HUD's ingots, as a plain whole number.
class IngotWidget : public WalletCounter {
public:
    engine::Handle<engine::Text>& IngotText() { return CounterText(); }

protected:
    std::string CurrentText(const WalletService& wallet) const override;
    engine::Subscription Follow(WalletService& wallet) override;
};

}  // namespace game
