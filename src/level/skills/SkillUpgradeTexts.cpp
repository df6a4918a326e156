/*
 * Builds the strings for skill descriptions, prices and value changes, with rich-text tags for the
 * colour. It keeps no state.
 */
#include "level/skills/SkillUpgradeTexts.h"

#include "infrastructure/shared/GameProperties.h"

namespace game {

std::string SkillUpgradeTexts::Description(std::string text, const std::string& value) {
    static constexpr std::string_view kPlaceholder = "{value}";
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not replaced again and the loop ends.
    for (size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + value.size()))
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

std::string SkillUpgradeTexts::Price(int price) {
    return *GameProperties::CurrencyText().Find(CurrencyType::Crystal) +
           (price <= 0 ? std::string("Free") : std::to_string(price));
}

std::string SkillUpgradeTexts::Values(const std::string& current, const std::string& next, bool isMax) {
    // For example "x1 > <color=#03D23D>x1.5</color>".
    return isMax ? current : current + " > <color=" + kNextValueColor + ">" + next + "</color>";
}

}  // namespace game
