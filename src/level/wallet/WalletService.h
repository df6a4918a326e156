#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace game {

// The one place where gold, crystals, ingots and shields change. It keeps no balance of its own:
// gold is the current world's MoneyData.Money, the others live in the shared GeneralData. Every
// write clamps, stores, then raises its event with the stored value, also when nothing changed.
// The wallet never refuses a write: spenders check the balance first.
class WalletService {
public:
    // The product of the running money boosts, applied to each order payment.
    float Multiplier = 1;

    double CurrentMoney() const;
    // 0 ... the largest double.
    void SetCurrentMoney(double value);

    // Read wide, so that balance + amount cannot overflow before the write saturates it.
    int64_t CurrentCrystal() const;
    // 0 ... the largest int.
    void SetCurrentCrystal(int64_t value);

    int64_t CurrentIngots() const;
    // 0 ... the largest int.
    void SetCurrentIngots(int64_t value);

    // The weekly league score.
    double CurrentShields() const;
    // 0 ... the largest double.
    void SetCurrentShields(double value);

    engine::Event<double>& MoneyChanged() { return moneyChanged_; }
    engine::Event<int>& CrystalChanged() { return crystalChanged_; }
    engine::Event<int>& IngotsChanged() { return ingotsChanged_; }
    engine::Event<double>& ShieldsChanged() { return shieldsChanged_; }

    // The display text of an amount of gold: rounded to a whole number (halves to even), then the
    // short form with a thousands suffix.
    static std::string ConvertMoney(double amount);

private:
    engine::Event<double> moneyChanged_;
    engine::Event<int> crystalChanged_;
    engine::Event<int> ingotsChanged_;
    engine::Event<double> shieldsChanged_;
};

}  // namespace game
