#pragma once

#include "level/widgets/WalletCounter.h"

namespace game {

// The HUD's crystals, as a plain whole number.
class CrystalWidget : public WalletCounter {
public:
    engine::Handle<engine::Text>& CrystalText() { return CounterText(); }

protected:
    std::string CurrentText(const WalletService& wallet) const override;
    engine::Subscription Follow(WalletService& wallet) override;
};

}  // namespace game
