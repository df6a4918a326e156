#pragma once

#include <cstdint>
#include <random>

#include "engine/crypto/Bytes.h"

namespace engine {

// A source of random bytes for keys, IVs and identifiers. Tests replace it.
class IRandomBytes {
public:
    virtual ~IRandomBytes() = default;
    // False when no bytes could be had; the buffer's content is then unspecified.
    virtual bool Fill(std::span<uint8_t> out) = 0;

    // n bytes, or an error.
    CryptoResult Next(size_t n);
};

// The operating system's cryptographic generator, through OpenSSL.
class SecureRandomBytes : public IRandomBytes {
public:
    bool Fill(std::span<uint8_t> out) override;
};

// Test double: the same bytes for the same seed. Never for keys.
class SeededRandomBytes : public IRandomBytes {
public:
    explicit SeededRandomBytes(uint64_t seed = 1) : engine_(seed) {}
    bool Fill(std::span<uint8_t> out) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
