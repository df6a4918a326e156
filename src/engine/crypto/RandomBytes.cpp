/*
 * Fills buffers with random bytes from OpenSSL or from a repeatable seeded engine, and can wrap a
 * new buffer as a result or an error.
 */
#include "engine/crypto/RandomBytes.h"

#include <openssl/rand.h>

#include <climits>

namespace engine {

CryptoResult IRandomBytes::Next(size_t n) {
    CryptoResult result;
    result.bytes.resize(n);
    if (!Fill(result.bytes))
        return CryptoResult::Fail("no random bytes could be had");
    return result;
}

bool SecureRandomBytes::Fill(std::span<uint8_t> out) {
    while (!out.empty()) {
        // RAND_bytes takes an int count, so a larger buffer is filled in pieces.
        const size_t n = std::min(out.size(), static_cast<size_t>(INT_MAX));
        if (RAND_bytes(out.data(), static_cast<int>(n)) != 1)
            return false;
        out = out.subspan(n);
    }
    return true;
}

bool SeededRandomBytes::Fill(std::span<uint8_t> out) {
    // One draw for each byte, keeping its top 8 bits, so two fills of 4 give the same bytes as one
    // of 8.
    for (uint8_t& b : out)
        b = static_cast<uint8_t>(engine_() >> 56);
    return true;
}

}  // namespace engine
