/*
 * Turns type names, durations and gold amounts into card texts, without keeping any state.
 */
#include "level/widgets/WorkshopCardText.h"

#include <algorithm>
#include <cmath>

#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/shared/GameProperties.h"
#include "level/wallet/WalletService.h"

namespace game {

std::string WorkshopCardText::TypeName(const std::string& typeName) {
    std::string name = typeName;
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string WorkshopCardText::Time(float seconds) {
    // Tenths, halves away from zero.
    const double tenths = std::round(std::fabs(static_cast<double>(seconds)) * 10);
    // The split works on rounded tenths so that a carry reaches the whole part: 2.96 is 30 tenths,
    // giving whole 3, decimal 0 and "3s", while 12.34 is 123 tenths and reads "12.3s".
    const auto whole = static_cast<long long>(tenths / 10);
    const auto decimal = static_cast<int>(tenths - static_cast<double>(whole) * 10);
    std::string text;
    if (whole > 0)
        text += std::to_string(whole);
    if (decimal > 0)
        text += "." + std::to_string(decimal);
    return text + "s";
}

std::string WorkshopCardText::Gold(double amount) {
    return *GameProperties::CurrencyText().Find(CurrencyType::Gold) + WalletService::ConvertMoney(amount);
}

}  // namespace game
