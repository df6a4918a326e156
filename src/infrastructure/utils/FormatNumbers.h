#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The short text of an amount with a thousands suffix: 1234 reads "1.23K", 2.5e15 "2.5aa".
class FormatNumbers {
public:
    static constexpr size_t kSuffixCount = 24;
    // By the number of times the amount was divided by 1000.
    static constexpr std::array<std::string_view, kSuffixCount> _format_names = {
        "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag",
        "ah", "ai", "aj", "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as"};

    // Up to two decimals for one integer digit, one for two, none for more; the rounding to the
    // decimals comes after they were chosen, so 9999 reads "10K" and 999999 "1000K".
    static std::string FormatNumber(double amount);
};

}  // namespace game
