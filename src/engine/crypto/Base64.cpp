/*
 * Converts between bytes and Base64 text through OpenSSL's block functions. Decoding first drops
 * white space, then checks length, size and alphabet before the library sees the text, and last
 * trims the bytes that only stand for padding.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include <fmt/format.h>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
    std::string out;
    if (bytes.empty())
        return out;
    // EVP_EncodeBlock takes an int; encode in slices of whole groups for very large inputs.
    constexpr size_t kSlice = (static_cast<size_t>(INT_MAX) / 4) / 3 * 3;
    // Four characters for every three bytes or part of them, plus one for the NUL that
    // EVP_EncodeBlock writes at the end: 5 bytes need 8 + 1.
    out.resize((bytes.size() + 2) / 3 * 4 + 1);
    size_t at = 0;
    // Every slice but the last is a multiple of three bytes, so no padding lands in the middle,
    // and each slice overwrites the NUL left by the one before.
    for (size_t from = 0; from < bytes.size(); from += kSlice) {
        const size_t n = std::min(kSlice, bytes.size() - from);
        at += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at),
                                                  bytes.data() + from, static_cast<int>(n)));
    }
    out.resize(at);
    return out;
}

CryptoResult Base64Decode(std::string_view text) {
    std::string cleaned;
    std::string_view input = text;
    if (std::any_of(text.begin(), text.end(), IsSpace)) {
        cleaned.reserve(text.size());
        for (char c : text) {
            if (!IsSpace(c))
                cleaned.push_back(c);
        }
        input = cleaned;
    }
    if (input.size() % 4 != 0) {
        return CryptoResult::Fail(
            fmt::format("Base64 text of {} characters is not a multiple of four", input.size()));
    }
    if (input.size() > static_cast<size_t>(INT_MAX))
        return CryptoResult::Fail("Base64 text too large");
    size_t padding = 0;
    // A text that is not empty has at least four characters by now, so looking at the last but one
    // stays in range.
    if (!input.empty() && input.back() == '=')
        padding = (input[input.size() - 2] == '=') ? 2 : 1;
    // The closing padding is left out of the loop, so any '=' met here is misplaced: "A===" counts
    // two as padding and fails at position 1. Positions count the text without its white space.
    for (size_t i = 0; i + padding < input.size(); ++i) {
        if (!IsAlphabet(input[i])) {
            return CryptoResult::Fail(
                fmt::format("Base64 text has the character {} at position {}",
                            input[i] == '=' ? std::string("'=' (padding)")
                                            : fmt::format("0x{:02x}", static_cast<unsigned char>(input[i])),
                            i));
        }
    }
    CryptoResult result;
    if (input.empty())
        return result;
    result.bytes.resize(input.size() / 4 * 3);
    const int n = EVP_DecodeBlock(result.bytes.data(), reinterpret_cast<const unsigned char*>(input.data()),
                                  static_cast<int>(input.size()));
    if (n < 0)
        return CryptoResult::Fail("Base64 text could not be decoded");
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives n = 3, and taking off 2 leaves
    // the single real byte.
    result.bytes.resize(static_cast<size_t>(n) - padding);
    return result;
}

}  // namespace engine
