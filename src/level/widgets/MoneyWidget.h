#pragma once

#include "level/widgets/WalletCounter.h"

namespace game {

// The HUD's gold of the current world, in the short money text.
class MoneyWidget : public WalletCounter {
public:
    engine::Handle<engine::Text>& MoneyText() { return CounterText(); }

protected:
    std::string CurrentText(const WalletService& wallet) const override;
    engine::Subscription Follow(WalletService& wallet) override;
};

}  // namespace game
