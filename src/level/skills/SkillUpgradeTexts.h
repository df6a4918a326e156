#pragma once

#include <string>

namespace game {

// The texts of the skills' upgrade windows, the level's and the arena's.
struct SkillUpgradeTexts {
    static constexpr const char* kNextValueColor = "#03D23D";

    // The description with "{value}" replaced by the value text.
    static std::string Description(std::string text, const std::string& value);
    // The crystal glyph and the price, or "Free".
    static std::string Price(int price);
    // "now > next" with the next value in green; only the current one at the maximum level.
    static std::string Values(const std::string& current, const std::string& next, bool isMax);
};

}  // namespace game
