/*
 * Pins down how a value of unknown type turns into a number, a bool, a text or an enumeration
 * member. Failure never shows in the result alone, because it gives the same default as an absent
 * value; only the log tells the two apart. That is why each test captures the log, and why those
 * for good input end by checking that it is empty.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "infrastructure/enums/GameEventType.h"
#include "infrastructure/utils/ConvertValueExtensions.h"
#include "support/LogCapture.h"

using game::ConvertValueExtensions;
using game::GameEventType;
using game::UntypedValue;

namespace {

// The capture is a fixture member, so each test starts with its own and the line counts do not
// mix.
class ConvertTo : public testing::Test {
protected:
    // Whether the conversion logged the failure line, which names value, type and target.
    bool Logged(const std::string& line) const { return log.Contains(line); }
    testsupport::LogCapture log;
};

TEST_F(ConvertTo, NoneGivesTheDefaultQuietly) {
    const UntypedValue none;
    EXPECT_EQ(ConvertValueExtensions::ToInt(none), 0);
    EXPECT_EQ(ConvertValueExtensions::ToDouble(none), 0.0);
    EXPECT_FALSE(ConvertValueExtensions::ToBool(none));
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<GameEventType>(none), GameEventType::None);
    // For texts the caller supplies the default, so none gives the fallback and not an empty
    // string.
    EXPECT_EQ(ConvertValueExtensions::ToString(none, "fallback"), "fallback");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ConvertTo, NumbersWidenNarrowAndRoundHalvesToEven) {
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Rounding
    // halves away from zero would give 3, 4 and -3.
    EXPECT_EQ(ConvertValueExtensions::ToInt(2.5), 2);
    EXPECT_EQ(ConvertValueExtensions::ToInt(3.5), 4);
    EXPECT_EQ(ConvertValueExtensions::ToInt(-2.5), -2);
    EXPECT_EQ(ConvertValueExtensions::ToInt(2.5f), 2);
    EXPECT_EQ(ConvertValueExtensions::ToInt(int64_t{-7}), -7);
    EXPECT_EQ(ConvertValueExtensions::ToInt(true), 1);
    EXPECT_EQ(ConvertValueExtensions::ToLong(4.5), 4);
    EXPECT_EQ(ConvertValueExtensions::ToLong(int32_t{9}), 9);
    EXPECT_EQ(ConvertValueExtensions::ToDouble(int64_t{1} << 40), 1099511627776.0);
    EXPECT_EQ(ConvertValueExtensions::ToDouble(1.5f), 1.5);
    EXPECT_EQ(ConvertValueExtensions::ToFloat(0.1), 0.1f);
    // A double too large for a float becomes infinity without a log line, unlike the integer
    // targets, where a value out of range is a logged failure.
    EXPECT_EQ(ConvertValueExtensions::ToFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ConvertTo, TextsReadInTheInvariantCulture) {
    EXPECT_EQ(ConvertValueExtensions::ToDouble(std::string("1.5")), 1.5);
    // Outer spaces are dropped, the comma is a group separator and the exponent is applied:
    // -1234.5 * 10 = -12345.
    EXPECT_EQ(ConvertValueExtensions::ToDouble(std::string(" -1,234.5e1 ")), -12345.0);
    EXPECT_EQ(ConvertValueExtensions::ToFloat(std::string("2.25")), 2.25f);
    EXPECT_EQ(ConvertValueExtensions::ToInt(std::string(" +42 ")), 42);
    EXPECT_EQ(ConvertValueExtensions::ToLong(std::string("-9000000000")), -9000000000);
    EXPECT_TRUE(ConvertValueExtensions::ToBool(std::string(" TRUE ")));
    EXPECT_FALSE(ConvertValueExtensions::ToBool(std::string("false")));
    // Any non-zero number is true. The test is not made on a rounded integer, which would turn 0.1
    // into 0 and so into false.
    EXPECT_TRUE(ConvertValueExtensions::ToBool(0.1));
    EXPECT_FALSE(ConvertValueExtensions::ToBool(int64_t{0}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ConvertTo, EnumerationsFromNamesAndNumbers) {
    // Names match without regard to case, and a text of digits, as in "4" below, is read as the
    // member's number.
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<GameEventType>(std::string("battle")), GameEventType::Battle);
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<GameEventType>(2), GameEventType::Castle);
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<GameEventType>(3.0), GameEventType::Bay);
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<GameEventType>(std::string("4")), GameEventType::Pet);
    EXPECT_TRUE(log.Lines().empty());

    // An unknown name gives None, just as an absent value does, but it leaves a log line.
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<GameEventType>(std::string("Dragon")), GameEventType::None);
    EXPECT_TRUE(Logged("Error converting value Dragon of type string to GameEventType: "));
}

TEST_F(ConvertTo, WhatDoesNotConvertIsLoggedAndGivesTheDefault) {
    struct Failure {
        int32_t result;
        std::string line;
    };
    // The conversions run while this array is being filled, so their lines are already in the log
    // when the loop looks for them. The text "2.5" fails although the double 2.5 rounds to 2: a
    // text for an integer must itself be whole. 3e9 is over the 32-bit limit of 2147483647.
    const Failure failures[] = {
        {ConvertValueExtensions::ToInt(std::string("abc")),
         "Error converting value abc of type string to int: "},
        {ConvertValueExtensions::ToInt(std::string("2.5")),
         "Error converting value 2.5 of type string to int: "},
        {ConvertValueExtensions::ToInt(int64_t{1} << 40),
         "Error converting value 1099511627776 of type long to int: "},
        {ConvertValueExtensions::ToInt(3e9), "Error converting value 3000000000 of type double to int: "},
        {ConvertValueExtensions::ToInt(std::numeric_limits<double>::quiet_NaN()),
         "Error converting value NaN of type double to int: "},
    };
    for (const Failure& f : failures) {
        EXPECT_EQ(f.result, 0) << f.line;
        EXPECT_TRUE(Logged(f.line)) << f.line;
    }
    // A 64-bit integer ends near 9.22e18, so 1e20 does not fit.
    EXPECT_EQ(ConvertValueExtensions::ToLong(1e20), 0);
    EXPECT_TRUE(Logged("Error converting value 1E+20 of type double to long: "));
    EXPECT_FALSE(ConvertValueExtensions::ToBool(std::string("yes")));
    EXPECT_TRUE(Logged("Error converting value yes of type string to bool: "));
    EXPECT_EQ(ConvertValueExtensions::ToDouble(std::string("1.5.5")), 0.0);
    EXPECT_EQ(ConvertValueExtensions::ToDouble(std::string(",5")), 0.0);
    // Five failures from the table, then 1e20, "yes", "1.5.5" and ",5" make nine, so each failure
    // logs exactly one error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 9u);
}

TEST_F(ConvertTo, TextsOfValues) {
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<std::string>(true), "True");
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<std::string>(int64_t{-12}), "-12");
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<std::string>(1.5), "1.5");
    // The float is written with the digits a float needs; widened to double first, it would show
    // the tail of 0.10000000149.
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<std::string>(0.1f), "0.1");
    // Large and small magnitudes switch to an exponent with a sign and at least two digits.
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<std::string>(1e20), "1E+20");
    EXPECT_EQ(ConvertValueExtensions::ConvertTo<std::string>(0.00001), "1E-05");
    EXPECT_EQ(ConvertValueExtensions::ToString(std::string("as is"), "fallback"), "as is");
}

}  // namespace
