/*
 * Checks the 26-character identifiers built from a millisecond time and ten random bytes: their
 * text form, parsing, ordering and creation. Fixed times and byte arrays make the expected text
 * exact, and creation is run on a manual clock and seeded random sources so it can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/crypto/RandomBytes.h"
#include "kit/core/Ulid.h"

namespace {

using kit::Ulid;

TEST(UlidTest, EncodesTimeAndRandomnessInCrockfordBase32) {
    EXPECT_EQ(Ulid(0, {}).ToString(), std::string(26, '0'));
    std::array<uint8_t, 10> ones;
    ones.fill(0xFF);
    // The largest value: 48 bits of time and 80 of randomness, all set.
    EXPECT_EQ(Ulid(0xFFFFFFFFFFFFull, ones).ToString(), "7ZZZZZZZZZZZZZZZZZZZZZZZZZ");
    // 1469918176385 ms is 01ARYZ6S41 in the first ten characters.
    EXPECT_EQ(Ulid(1469918176385ull, {}).ToString().substr(0, 10), "01ARYZ6S41");
    // Time 1 lands in the last of the ten time characters, followed by sixteen for the randomness.
    EXPECT_EQ(Ulid(1, {}).ToString(), "0000000001" + std::string(16, '0'));
}

TEST(UlidTest, ParsesItsTextBackAndRefusesOtherText) {
    std::array<uint8_t, 10> r{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Ulid id(1700000000123ull, r);
    const std::string text = id.ToString();
    EXPECT_EQ(Ulid::Parse(text), id);
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(Ulid::Parse(lower), id);
    EXPECT_EQ(Ulid::Parse(text)->UnixMilliseconds(), 1700000000123ull);

    // Refused are empty text, 25 characters, a value too large, and two characters outside the
    // alphabet. 26 characters of 5 bits hold 130 bits, two more than the value has, so the first
    // may not exceed 7.
    for (const char* bad : {"", "0000000000000000000000000", "8ZZZZZZZZZZZZZZZZZZZZZZZZZ",
                            "0000000000000000000000000U", "0000000000000000000000000!"}) {
        EXPECT_FALSE(Ulid::Parse(bad).has_value()) << bad;
    }
}

TEST(UlidTest, TextAndValuesSortLikeTheirTime) {
    // The earlier value gets the largest randomness and the later one none, so only the time can
    // put them in order.
    std::array<uint8_t, 10> high;
    high.fill(0xFF);
    const Ulid earlier(1000, high);
    const Ulid later(1001, {});
    EXPECT_LT(earlier, later);
    EXPECT_LT(earlier.ToString(), later.ToString());
    EXPECT_EQ(earlier.CompareTo(later), -1);
    EXPECT_EQ(later.CompareTo(later), 0);
    EXPECT_NE(kit::UlidHash{}(earlier), kit::UlidHash{}(later));
}

class NoBytes : public engine::IRandomBytes {
public:
    bool Fill(std::span<uint8_t>) override { return false; }
};

TEST(UlidTest, NewUlidTakesTheClockAndTheRandomSource) {
    engine::ManualWallClock clock(engine::WallTime{std::chrono::milliseconds(1700000000000)});
    // Equal seeds give equal bytes, so the first values from both sources match, while a second
    // draw from the same source differs at the same time.
    engine::SeededRandomBytes a(5), b(5);
    const auto first = Ulid::NewUlid(clock, a);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->UnixMilliseconds(), 1700000000000ull);
    EXPECT_EQ(first, Ulid::NewUlid(clock, b));
    EXPECT_NE(first, Ulid::NewUlid(clock, a));
    NoBytes none;
    // When the random source fails there is no value at all, rather than one with empty
    // randomness.
    EXPECT_FALSE(Ulid::NewUlid(clock, none).has_value());
}

}  // namespace
