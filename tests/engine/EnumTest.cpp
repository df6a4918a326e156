/*
 * Checks enumerations that macros generate from a member list: their numbers, their names in
 * declaration order, the conversion to text and the parsing back. Small enumerations cover gaps, a
 * 16-bit underlying type and combinable flags, while a long one shows that the numbering holds
 * over more than a hundred members. The parsing rules are laid out as a table of texts with the
 * number each must give, or no value where the text must be rejected.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/Enum.h"

namespace {

// Gaps, a member 0 that is not first, and a misspelling that must survive.
#define BOOST(X) X(None, 0) X(Ad_Boosts) X(X2_Profit_Boost) X(X5_Porfit_Boost) X(Permanent, 40) X(After)
// A member without a number gets the one before it plus one, as in a plain C++ enum: Ad_Boosts is
// 1, X2_Profit_Boost 2 and X5_Porfit_Boost 3, then Permanent jumps to 40 and After continues with
// 41.
ANVIL_ENUM(Boost, BOOST)
#undef BOOST

#define LEVEL(X) X(Location_1, 1) X(Location_2) X(Location_3)
ANVIL_ENUM_TYPED(Level, int16_t, LEVEL)
#undef LEVEL

#define FLAGS(X) X(Nothing, 0) X(Red, 1) X(Green, 2) X(Blue, 4)
ANVIL_ENUM(Colour, FLAGS)
#undef FLAGS

// As long as the longest enumerations of the game, with the same numbering shape.
#define LONG_LIST(X)                                                                                          \
    X(None, 0)                                                                                                \
    X(Shield, 6) X(Part_10, 10) X(Part_11) X(Part_12) X(Part_13) X(Part_14) X(Part_15) X(Part_16) X(          \
        Part_17) X(Part_18) X(Part_19) X(Part_20) X(Part_21) X(Part_22) X(Part_23) X(Part_24) X(Part_25)      \
        X(Part_26) X(Part_27) X(Part_28) X(Part_29) X(Part_30) X(Part_31) X(Part_32) X(Part_33) X(            \
            Part_34) X(Part_35) X(Part_36) X(Part_37) X(Part_38) X(Part_39) X(Part_40) X(Part_41) X(Part_42)  \
            X(Part_43) X(Part_44) X(Part_45) X(Part_46) X(Part_47) X(Part_48) X(Part_49) X(Part_50) X(        \
                Part_51) X(Part_52) X(Part_53) X(Part_54) X(Part_55) X(Part_56) X(Part_57) X(Part_58)         \
                X(Part_59) X(Part_60) X(Part_61) X(Part_62) X(Part_63) X(Part_64) X(Part_65) X(Part_66) X(    \
                    Part_67) X(Part_68) X(Part_69) X(Part_70) X(Part_71) X(Part_72) X(Part_73) X(Part_74)     \
                    X(Part_75) X(Part_76) X(Part_77) X(                                                       \
                        Part_78) X(Part_79) X(Part_80) X(Part_81) X(Part_82)                                  \
                        X(Part_83) X(Part_84) X(Part_85) X(                                                   \
                            Part_86) X(Part_87) X(Part_88) X(Part_89) X(Part_90)                              \
                            X(Part_91) X(Part_92) X(Part_93) X(                                               \
                                Part_94) X(Part_95) X(Part_96) X(Part_97) X(Part_98)                          \
                                X(Part_99) X(Part_100) X(Part_101) X(Part_102) X(Part_103) X(Part_104) X(     \
                                    Part_105) X(Part_106)                                                     \
                                    X(                                                                        \
                                        Part_107) X(Part_108)                                                 \
                                        X(                                                                    \
                                            Part_109) X(Part_110)                                             \
                                            X(                                                                \
                                                Part_111) X(Part_112)                                         \
                                                X(                                                            \
                                                    Part_113) X(Part_114)                                     \
                                                    X(                                                        \
                                                        Part_115) X(Part_116)                                 \
                                                        X(                                                    \
                                                            Part_117) X(Part_118)                             \
                                                            X(                                                \
                                                                Part_119) X(Part_120)                         \
                                                                X(                                            \
                                                                    Part_121) X(Part_122)                     \
                                                                    X(                                        \
                                                                        Part_123) X(Part_124)                 \
                                                                        X(                                    \
                                                                            Part_125) X(Part_126)             \
                                                                            X(                                \
                                                                                Part_127) X(Part_128)         \
                                                                                X(                            \
                                                                                    Part_129) X(Part_130)     \
                                                                                    X(                        \
                                                                                        Part_131) X(Part_132) \
                                                                                        X(Part_133)           \
                                                                                            X(Part_134) X(    \
                                                                                                Part_135)     \
                                                                                                X(Part_136)
ANVIL_ENUM(LongList, LONG_LIST)
#undef LONG_LIST

using engine::EnumDisplayName;
using engine::EnumName;
using engine::EnumNames;
using engine::EnumParse;
using engine::EnumToString;
using engine::EnumValues;

TEST(Enum, MembersInDeclarationOrderWithTheirNumbers) {
    struct Row {
        Boost value;
        int number;
        std::string_view name;
    };
    // Written out by hand and not built from the macro, so that a mistake in the generated numbers
    // or names cannot repeat itself in the expectation.
    const Row rows[] = {{Boost::None, 0, "None"},
                        {Boost::Ad_Boosts, 1, "Ad_Boosts"},
                        {Boost::X2_Profit_Boost, 2, "X2_Profit_Boost"},
                        {Boost::X5_Porfit_Boost, 3, "X5_Porfit_Boost"},
                        {Boost::Permanent, 40, "Permanent"},
                        {Boost::After, 41, "After"}};
    // Asserted before the loop, which indexes the generated lists by the row count and would read
    // past their end if they were shorter.
    ASSERT_EQ(EnumValues<Boost>().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(EnumValues<Boost>()[i], rows[i].value);
        EXPECT_EQ(static_cast<int>(rows[i].value), rows[i].number);
        EXPECT_EQ(EnumNames<Boost>()[i], rows[i].name);
        EXPECT_EQ(EnumName(rows[i].value), rows[i].name);
    }
    EXPECT_EQ(engine::EnumTypeName<Boost>(), "Boost");
    // Checked at compile time: if the typed macro ignored the requested type, this would not
    // build.
    static_assert(std::is_same_v<std::underlying_type_t<Level>, int16_t>);
}

TEST(Enum, LongEnumerationKeepsTheNumberingRule) {
    const auto values = EnumValues<LongList>();
    // None and Shield plus Part_10 to Part_136, which are 127 members, make 129.
    ASSERT_EQ(values.size(), 129u);
    EXPECT_EQ(static_cast<int>(values[1]), 6);
    EXPECT_EQ(static_cast<int>(values[2]), 10);
    // Only None, Shield and Part_10 have a number of their own; the last member reaches 136 by
    // counting up from 10, so one slip on the way would show here.
    EXPECT_EQ(static_cast<int>(values.back()), 136);
    EXPECT_EQ(EnumName(LongList::Part_110), "Part_110");
    // The text differs from the member's name in case, which parsing by name has to ignore.
    EXPECT_EQ(EnumParse<LongList>("part_136"), LongList::Part_136);
    EXPECT_EQ(EnumName(static_cast<LongList>(7)), "");  // 1 to 5 and 7 to 9 name nothing
    EXPECT_FALSE(engine::EnumIsDefined(static_cast<LongList>(9)));
    EXPECT_TRUE(engine::EnumIsDefined(LongList::Shield));
}

TEST(Enum, NumbersWithoutAMember) {
    EXPECT_EQ(EnumName(static_cast<Boost>(5)), "");
    // A number that no member has gives an empty name but still a usable text: EnumToString falls
    // back to the decimal number, with its sign if it is negative.
    EXPECT_EQ(EnumToString(static_cast<Boost>(5)), "5");
    EXPECT_EQ(EnumToString(static_cast<Boost>(-3)), "-3");
    EXPECT_EQ(EnumToString(Boost::Permanent), "Permanent");
}

TEST(Enum, DisplayNameReplacesUnderscores) {
    // Only underscores change; the spelling of the member, mistakes included, has to come through
    // as it is.
    EXPECT_EQ(EnumDisplayName(Boost::X5_Porfit_Boost), "X5 Porfit Boost");
    EXPECT_EQ(EnumDisplayName(Level::Location_2), "Location 2");
    EXPECT_EQ(EnumDisplayName(Boost::None), "None");
}

// An expected value of nullopt means that the text must be rejected, which keeps a failure
// distinct from a successful parse that gives 0.
struct ParseCase {
    const char* text;
    std::optional<int> expected;
};

class EnumParsing : public ::testing::TestWithParam<ParseCase> {};

// Runs on Colour because its members 1, 2 and 4 are separate bits, so a list of names has a sum
// that shows exactly which members were read.
TEST_P(EnumParsing, ReadsNamesNumbersAndLists) {
    const ParseCase& c = GetParam();
    const auto parsed = EnumParse<Colour>(c.text);
    if (c.expected) {
        // Asserted and not merely expected, because the next line reads the value and must not do
        // so when parsing failed.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(static_cast<int>(*parsed), *c.expected) << c.text;
    } else {
        EXPECT_FALSE(parsed.has_value()) << c.text;
    }
}

// Names in a list are combined bit by bit: "Red,Blue" gives 1 | 4 = 5, and "red , green,BLUE"
// gives 1 | 2 | 4 = 7. White space around a name is dropped, but not inside one. A number is
// accepted even if no member has it, such as 99 or -1. One empty or unknown item makes the whole
// list fail, and 99999999999 fails because it does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Colour, EnumParsing,
                         ::testing::Values(ParseCase{"Green", 2}, ParseCase{"green", 2}, ParseCase{"BLUE", 4},
                                           ParseCase{"  Red ", 1}, ParseCase{"4", 4}, ParseCase{"+2", 2},
                                           ParseCase{"99", 99}, ParseCase{"-1", -1}, ParseCase{"Red,Blue", 5},
                                           ParseCase{"red , green,BLUE", 7}, ParseCase{"Red,", std::nullopt},
                                           ParseCase{",Red", std::nullopt},
                                           ParseCase{"Red,Purple", std::nullopt},
                                           ParseCase{"Purple", std::nullopt}, ParseCase{"", std::nullopt},
                                           ParseCase{"   ", std::nullopt}, ParseCase{"1x", std::nullopt},
                                           ParseCase{"Re d", std::nullopt},
                                           ParseCase{"99999999999", std::nullopt}));

TEST(Enum, ParseRespectsTheUnderlyingRange) {
    // 32767 is the largest int16_t and is accepted although no member has that number.
    EXPECT_EQ(EnumParse<Level>("32767"), static_cast<Level>(32767));
    // One more no longer fits. It has to be rejected and not wrapped round to -32768, which would
    // pass for a valid number.
    EXPECT_FALSE(EnumParse<Level>("32768").has_value());
    EXPECT_EQ(EnumParse<Level>("location_3"), Level::Location_3);
}

TEST(Enum, BuildsASceneNameFromMemberNames) {
    // The name is the member's own, with its underscores, and not the display name; with the
    // spaces of EnumDisplayName the joined text would not match.
    EXPECT_EQ(std::string(EnumName(Boost::Ad_Boosts)) + "_" + std::string(EnumName(Level::Location_1)),
              "Ad_Boosts_Location_1");
}

}  // namespace
