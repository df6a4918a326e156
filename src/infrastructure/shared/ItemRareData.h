#pragma once

#include <string>

namespace game {

// What a rarity gives a wardrobe item; the colours are "#" and six hex digits.
struct ItemRareData {
    float Cost = 0;
    float IncreaseAllProfit = 0;
    float MaxLevelProgress = 0;
    std::string Color;
    std::string FillColor;
};

}  // namespace game
