#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "infrastructure/utils/FormatNumbers.h"

using game::FormatNumbers;

namespace {

struct Case {
    double amount;
    std::string text;
};

class FormatNumberTable : public testing::TestWithParam<Case> {};

TEST_P(FormatNumberTable, WritesTheShortText) {
    EXPECT_EQ(FormatNumbers::FormatNumber(GetParam().amount), GetParam().text) << GetParam().amount;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatNumberTable,
    testing::Values(
        // Whole amounts and the suffixes.
        Case{0, "0"}, Case{-0.0, "0"}, Case{1, "1"}, Case{10, "10"}, Case{100, "100"}, Case{999, "999"},
        Case{1000, "1K"}, Case{1500, "1.5K"}, Case{1234, "1.23K"}, Case{12345, "12.3K"}, Case{123456, "123K"},
        Case{1234567, "1.23M"}, Case{1e6, "1M"}, Case{1e9, "1B"}, Case{1e12, "1T"}, Case{1e15, "1aa"},
        Case{2.5e15, "2.5aa"}, Case{1e18, "1ab"}, Case{1e69, "1as"},
        // Rounding comes after the pattern was chosen, on 15 significant digits, half away from zero.
        Case{1005, "1.01K"}, Case{1004, "1K"}, Case{9999, "10K"}, Case{99999, "100K"}, Case{999999, "1000K"},
        Case{1.995, "2"}, Case{19.95, "20"}, Case{2.675, "2.68"},
        // Past the last suffix every integer digit stays.
        Case{1e72, "1000as"}, Case{2.5e84, "2500000000000000as"},
        Case{std::numeric_limits<double>::max(), "179769313486232" + std::string(225, '0') + "as"},
        // An infinite amount reads as the wallet's saturation, never "Infinity" with a suffix.
        Case{std::numeric_limits<double>::infinity(), "179769313486232" + std::string(225, '0') + "as"},
        Case{-std::numeric_limits<double>::infinity(), "-179769313486232" + std::string(294, '0')},
        // Negative amounts are never divided; the sign counts for the pattern.
        Case{-1500, "-1500"}, Case{-1.5, "-1.5"}, Case{-1.25, "-1.3"}, Case{-12.5, "-13"},
        // Below 1 the leading zero goes; below 0.005 nothing is left.
        Case{0.5, ".5"}, Case{0.125, ".13"}, Case{0.005, ".01"}, Case{0.0049, ""}, Case{0.00001, ""}));

}  // namespace
