#pragma once

#include <string>

namespace game {

// Texts the workshop cards share.
struct WorkshopCardText {
    // The type's name with every "_" as a space.
    static std::string TypeName(const std::string& typeName);
    // Seconds with one decimal at most and no leading zero, then "s": 0.5 reads ".5s", 3 "3s".
    static std::string Time(float seconds);
    // The gold glyph, then the short money text.
    static std::string Gold(double amount);
};

}  // namespace game
