#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class IRandomBytes;
class IWallClock;
}  // namespace engine

namespace kit {

// A universally unique, lexicographically sortable id: 48 bits of Unix milliseconds (most
// significant byte first), then 80 random bits; 26 characters of Crockford base 32.
class Ulid {
public:
    static constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

    Ulid() = default;
    Ulid(uint64_t unixMilliseconds, const std::array<uint8_t, 10>& randomness);

    // The current UTC time and 10 bytes of the secure source; none when it gives no bytes.
    static std::optional<Ulid> NewUlid(const engine::IWallClock& clock, engine::IRandomBytes& random);
    // Accepts lower-case letters; none for a text that is not a ULID.
    static std::optional<Ulid> Parse(std::string_view text);

    std::string ToString() const;
    uint64_t UnixMilliseconds() const;
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }

    friend bool operator==(const Ulid&, const Ulid&) = default;
    friend std::strong_ordering operator<=>(const Ulid& a, const Ulid& b) { return a.bytes_ <=> b.bytes_; }
    int CompareTo(const Ulid& other) const {
        const auto c = *this <=> other;
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }

private:
    std::array<uint8_t, 16> bytes_{};
};

struct UlidHash {
    size_t operator()(const Ulid& id) const noexcept;
};

}  // namespace kit
