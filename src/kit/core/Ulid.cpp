/*
 * Builds, prints and parses 16-byte ids with the time in front and randomness behind. Bytes and
 * alphabet both ascend, so ids sort by time first, whether compared as bytes or as printed text.
 * ToString and Parse pass through the same 128-bit number and undo each other.
 */
#include "kit/core/Ulid.h"

#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/crypto/RandomBytes.h"

namespace kit {

namespace {

__extension__ typedef unsigned __int128 Uint128;

// Gives 0 to 31, or -1 for a character outside the alphabet. 'a' is raised to 'A' and gives 10; I,
// L, O and U are refused, not mapped to look-alikes.
int DecodeChar(char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    const size_t at = Ulid::Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

Ulid::Ulid(uint64_t unixMilliseconds, const std::array<uint8_t, 10>& randomness) {
    // Shifts run from 40 down to 0, so only the low 48 bits are kept.
    for (int i = 0; i < 6; ++i)
        bytes_[i] = static_cast<uint8_t>(unixMilliseconds >> (8 * (5 - i)));
    for (int i = 0; i < 10; ++i)
        bytes_[6 + i] = randomness[i];
}

std::optional<Ulid> Ulid::NewUlid(const engine::IWallClock& clock, engine::IRandomBytes& random) {
    std::array<uint8_t, 10> randomness{};
    if (!random.Fill(randomness))
        return std::nullopt;
    const int64_t ms = clock.UtcNow().time_since_epoch().count();
    // A clock before 1970 counts as 0; a negative number cast to unsigned would sort last.
    return Ulid(static_cast<uint64_t>(ms < 0 ? 0 : ms), randomness);
}

uint64_t Ulid::UnixMilliseconds() const {
    uint64_t ms = 0;
    for (int i = 0; i < 6; ++i)
        ms = (ms << 8) | bytes_[i];
    return ms;
}

// The 128 bits are read as one big-endian number, 5 bits per character, with 2 leading zero bits.
std::string Ulid::ToString() const {
    std::string out(26, '0');
    Uint128 value = 0;
    for (uint8_t b : bytes_)
        value = (value << 8) | b;
    // Filled from the end, since the low 5 bits come off first.
    for (int i = 25; i >= 0; --i) {
        out[static_cast<size_t>(i)] = Alphabet[static_cast<size_t>(value & 31)];
        value >>= 5;
    }
    return out;
}

std::optional<Ulid> Ulid::Parse(std::string_view text) {
    if (text.size() != 26)
        return std::nullopt;
    // The first character carries the top 3 bits of 130; above 7 the value does not fit.
    const int first = DecodeChar(text[0]);
    if (first < 0 || first > 7)
        return std::nullopt;
    Uint128 value = 0;
    for (char c : text) {
        const int d = DecodeChar(c);
        if (d < 0)
            return std::nullopt;
        // Cannot overflow: 3 bits from the first character plus 25 times 5 make 128.
        value = (value << 5) | static_cast<unsigned>(d);
    }
    Ulid id;
    for (int i = 15; i >= 0; --i) {
        id.bytes_[static_cast<size_t>(i)] = static_cast<uint8_t>(value & 0xFF);
        value >>= 8;
    }
    return id;
}

size_t UlidHash::operator()(const Ulid& id) const noexcept {
    size_t h = 1469598103934665603ull;
    for (uint8_t b : id.Bytes())
        h = (h ^ b) * 1099511628211ull;
    return h;
}

}  // namespace kit
