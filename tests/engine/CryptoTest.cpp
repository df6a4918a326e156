/*
 * Checks AES-CBC encryption, Base64 and the random byte sources against published vectors, edge
 * lengths and malformed input. The AES tests share one IV, one plain text and a table with a row
 * for each key size, and they use OpenSSL directly where the padding itself has to be seen.
 * Operations that can fail return a result with bytes and an error, so the tests check Ok() for
 * success and, on failure, that no bytes come with the error.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <random>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/RandomBytes.h"

namespace {

using engine::AesCbcDecrypt;
using engine::AesCbcEncrypt;
using engine::Bytes;

// Takes two digits at a time, so "2b7e" gives the bytes 0x2b and 0x7e. A single digit left at the
// end is ignored, and an empty text gives no bytes.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// NIST SP 800-38A, F.2.1 to F.2.6.
const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, which is four whole AES blocks; the sizes in the tests below build on that.
const Bytes kPlain =
    Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

struct Vector {
    const char* name;
    Bytes key;
    Bytes cipher;
};

const Vector kVectors[] = {
    {"AES-128", Hex("2b7e151628aed2a6abf7158809cf4f3c"),
     Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7")},
    {"AES-256", Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
     Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b")},
};

TEST(Aes, MatchesTheNistCbcVectors) {
    for (const Vector& v : kVectors) {
        const auto encrypted = AesCbcEncrypt(v.key, kIv, kPlain);
        ASSERT_TRUE(encrypted.Ok()) << v.name << ": " << encrypted.error;
        // Four blocks of the vector, then the padding block of a whole-block text.
        ASSERT_EQ(encrypted.bytes.size(), 80u) << v.name;
        // The published cipher text has no padding block, so only the first 64 of the 80 bytes can
        // be compared.
        EXPECT_EQ(Bytes(encrypted.bytes.begin(), encrypted.bytes.begin() + 64), v.cipher) << v.name;

        // Decryption expects padding, which the vector lacks. The padding block just produced fits
        // behind it, because in CBC it depends on the cipher block before it, and that block was
        // found equal above.
        Bytes withPadding = v.cipher;
        withPadding.insert(withPadding.end(), encrypted.bytes.begin() + 64, encrypted.bytes.end());
        const auto decrypted = AesCbcDecrypt(v.key, kIv, withPadding);
        ASSERT_TRUE(decrypted.Ok()) << v.name << ": " << decrypted.error;
        EXPECT_EQ(decrypted.bytes, kPlain) << v.name;
    }
}

// The last block opened without removing the padding, to see the padding itself.
Bytes RawLastBlock(const Bytes& key, const Bytes& cipher) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // A key of 16 bytes selects AES-128 and any other length AES-256, so callers pass 16 or 32
    // bytes.
    EVP_DecryptInit_ex(ctx, key.size() == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc(), nullptr, key.data(),
                       kIv.data());
    // With padding left on, the final call would check and strip the very bytes the caller wants
    // to look at.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    // OpenSSL may write up to one block more than it is given, hence the 16 spare bytes; they are
    // cut off again once the true length is known.
    Bytes out(cipher.size() + 16);
    int n = 0, last = 0;
    EVP_DecryptUpdate(ctx, out.data(), &n, cipher.data(), static_cast<int>(cipher.size()));
    EVP_DecryptFinal_ex(ctx, out.data() + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(n + last));
    // Needs at least one block of output, or the start of the range would lie before the buffer.
    return Bytes(out.end() - 16, out.end());
}

TEST(Aes, Pkcs7PaddingAtTheBlockEdges) {
    struct Row {
        size_t length;
        size_t cipherLength;
        uint8_t pad;
    };
    for (const Vector& v : kVectors) {
        // Padding fills up to the next multiple of 16 and is never empty: 15 bytes get one byte of
        // value 1, 16 bytes get a whole block of sixteens, and 17 bytes get 15 bytes of value 15.
        for (const Row row : {Row{0, 16, 16}, Row{15, 16, 1}, Row{16, 32, 16}, Row{17, 32, 15}}) {
            const Bytes plain(kPlain.begin(), kPlain.begin() + static_cast<std::ptrdiff_t>(row.length));
            const auto encrypted = AesCbcEncrypt(v.key, kIv, plain);
            ASSERT_TRUE(encrypted.Ok());
            EXPECT_EQ(encrypted.bytes.size(), row.cipherLength) << v.name << " " << row.length;
            const Bytes last = RawLastBlock(v.key, encrypted.bytes);
            // Covers just the padding bytes: with a pad of 15 it starts at index 1, since index 0
            // holds the last byte of the text.
            for (size_t i = 16 - row.pad; i < 16; ++i)
                EXPECT_EQ(last[i], row.pad) << v.name << " " << row.length;
            EXPECT_EQ(AesCbcDecrypt(v.key, kIv, encrypted.bytes).bytes, plain) << v.name << " " << row.length;
        }
    }
}

TEST(Aes, BadInputGivesAnErrorAndNoBytes) {
    const Bytes& key = kVectors[0].key;
    const Bytes good = AesCbcEncrypt(key, kIv, kPlain).bytes;
    Bytes otherKey = key;
    // Changing one bit keeps the key's length valid, so this case gets past the size checks and
    // fails only at the padding. All inputs are fixed, so the outcome is the same on every run.
    otherKey[0] ^= 1;
    const Bytes cases[][3] = {
        {Bytes(15, 1), kIv, good},                         // key size
        {Bytes(33, 1), kIv, good},                         // key size
        {key, Bytes(8, 0), good},                          // IV size
        {key, kIv, Bytes(good.begin(), good.end() - 1)},   // truncated
        {key, kIv, {}},                                    // nothing
        {otherKey, kIv, good},                             // wrong key: bad padding
        {key, kIv, Bytes(good.begin(), good.end() - 16)},  // last block lost: bad padding
    };
    for (const auto& c : cases) {
        const auto result = AesCbcDecrypt(c[0], c[1], c[2]);
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(result.bytes.empty());
    }
    // 20 bytes is no AES key length; encryption has to refuse it as decryption does.
    EXPECT_FALSE(AesCbcEncrypt(Bytes(20, 0), kIv, kPlain).Ok());
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> rows[] = {{"", ""},
                                                        {"f", "Zg=="},
                                                        {"fo", "Zm8="},
                                                        {"foo", "Zm9v"},
                                                        {"foob", "Zm9vYg=="},
                                                        {"fooba", "Zm9vYmE="},
                                                        {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : rows) {
        EXPECT_EQ(engine::Base64Encode(engine::AsBytes(plain)), encoded);
        const auto decoded = engine::Base64Decode(encoded);
        ASSERT_TRUE(decoded.Ok()) << encoded << ": " << decoded.error;
        EXPECT_EQ(engine::AsText(decoded.bytes), plain);
    }
}

TEST(Base64, EveryByteAndLengthRoundTrips) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    // Runs from 0 to 256 inclusive, so each remainder of a division by three occurs, and with it
    // each form of ending: no "=", one or two.
    for (size_t n = 0; n <= all.size(); n += 1) {
        const Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(part)).bytes, part) << n;
    }
}

TEST(Base64, SkipsWhiteSpaceAndRejectsEverythingElseMalformed) {
    EXPECT_EQ(engine::AsText(engine::Base64Decode(" Zm9v\r\nYmFy \n").bytes), "foobar");
    // Covers missing, surplus and misplaced "=", characters outside the alphabet, the "-" and "_"
    // of the URL variant, two encoded texts in a row, and bytes above 127.
    for (const char* bad : {"Zg=", "Zg", "Z", "Zg=a", "Z===", "====", "Zm9v!A==", "Zm9v-_==", "Zm9vYmFy=",
                            "Zg==Zg==", "\xC3\xA9\xC3\xA9"}) {
        const auto result = engine::Base64Decode(bad);
        EXPECT_FALSE(result.Ok()) << bad;
        EXPECT_TRUE(result.bytes.empty()) << bad;
    }
    // The fixed seed makes the 2000 texts the same on every run, so a failure can be repeated.
    std::mt19937 random(3);
    // Mixes letters, digits, padding, white space and invalid characters, so that the generated
    // texts, 0 to 23 characters long, can be valid as well as malformed.
    const std::string alphabet = "ABCXYZabcxyz0189+/=  \n-_!";
    for (int i = 0; i < 2000; ++i) {
        std::string text(static_cast<size_t>(random() % 24), ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        const auto result = engine::Base64Decode(text);  // must not crash, whatever it is
        if (result.Ok()) {
            // Whatever was accepted must encode again to complete groups of four characters.
            EXPECT_EQ(engine::Base64Encode(result.bytes).size() % 4, 0u);
        }
    }
}

TEST(RandomBytes, SecureBytesDifferAndSeededBytesRepeat) {
    engine::SecureRandomBytes secure;
    const auto a = secure.Next(32);
    const auto b = secure.Next(32);
    ASSERT_TRUE(a.Ok() && b.Ok());
    EXPECT_EQ(a.bytes.size(), 32u);
    // Two independent draws of 32 bytes agree with a chance of 1 in 2^256, so equality would mean
    // that the source repeats itself.
    EXPECT_NE(a.bytes, b.bytes);
    EXPECT_TRUE(secure.Next(0).Ok());

    // Two separate generators with one seed, both at their first draw, have to give the same
    // bytes.
    engine::SeededRandomBytes first(9), second(9);
    EXPECT_EQ(first.Next(16).bytes, second.Next(16).bytes);
}

}  // namespace
