/*
 * Reads and writes the player's balances straight in the save storage, which is looked up again on
 * each call. A setter brings the value into range, stores it and then raises the event, so a
 * handler that asks for the balance already gets the new one. The setters for doubles turn NaN
 * away first and raise nothing then.
 */
#include "level/wallet/WalletService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/utils/FormatNumbers.h"

namespace game {

namespace {

// A NaN would make the save unreadable, so it is refused and the balance stays.
bool Refused(double value, const char* balance) {
    if (!std::isnan(value))
        return false;
    engine::Console::LogError(fmt::format("WalletService: {} is not set to NaN", balance));
    return true;
}

// NaN must be turned away before this, as the comparisons in clamp would let it through. Infinity
// becomes the largest double, and -5 becomes 0.
double ClampDouble(double value) {
    return std::clamp(value, 0.0, std::numeric_limits<double>::max());
}

// Clamps while the value is still wide, since narrowing first could wrap: 3000000000 gives
// 2147483647.
int ClampInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

GeneralData& General() {
    return *SaveLoadService::Storage().GeneralData;
}

}  // namespace

double WalletService::CurrentMoney() const {
    return SaveLoadService::Storage().MoneyData.Money;
}

void WalletService::SetCurrentMoney(double value) {
    if (Refused(value, "gold"))
        return;
    double& stored = SaveLoadService::Storage().MoneyData.Money;
    stored = ClampDouble(value);
    moneyChanged_.Raise(stored);
}

int64_t WalletService::CurrentCrystal() const {
    return General().Crystal;
}

void WalletService::SetCurrentCrystal(int64_t value) {
    int& stored = General().Crystal;
    stored = ClampInt(value);
    crystalChanged_.Raise(stored);
}

int64_t WalletService::CurrentIngots() const {
    return General().Ingots;
}

void WalletService::SetCurrentIngots(int64_t value) {
    int& stored = General().Ingots;
    stored = ClampInt(value);
    ingotsChanged_.Raise(stored);
}

double WalletService::CurrentShields() const {
    return General().LeaderboardData.score;
}

void WalletService::SetCurrentShields(double value) {
    if (Refused(value, "shields"))
        return;
    double& stored = General().LeaderboardData.score;
    stored = ClampDouble(value);
    shieldsChanged_.Raise(stored);
}

std::string WalletService::ConvertMoney(double amount) {
    // std::round takes halves away from zero, so an exact half is redone through its half: 2.5
    // gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    double rounded = std::round(amount);
    if (std::fabs(amount - std::trunc(amount)) == 0.5)
        rounded = 2.0 * std::round(amount / 2.0);
    return FormatNumbers::FormatNumber(rounded);
}

}  // namespace game
