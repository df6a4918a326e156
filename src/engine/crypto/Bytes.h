/*
 * Holds the byte types the crypto code shares, the conversions between text and bytes, and a
 * result that carries bytes or an error.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The view borrows the text's memory and must not outlive it; the opposite conversion copies.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Bytes, or why there are none.
struct CryptoResult {
    Bytes bytes;
    std::string error;

    // Only the error text decides, so empty bytes can be a success and a failure needs a reason
    // that is not empty.
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    static CryptoResult Fail(std::string why) { return {{}, std::move(why)}; }
};

}  // namespace engine
