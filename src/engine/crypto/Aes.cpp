/*
 * Encryption and decryption share one routine, which checks the sizes, picks the cipher by key
 * length and then runs OpenSSL's init, update and final steps in that order. A failure at any step
 * returns an error text and drops the bytes written so far. The cipher objects are shared between
 * calls, while each call makes its own context.
 */
#include "engine/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include <fmt/format.h>

namespace engine {

namespace {

struct CipherDeleter {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Fetched once: an implicit fetch on every call costs more than encrypting a short text.
const EVP_CIPHER* Cipher(size_t keySize) {
    // All three ciphers are fetched on the first call, whatever its key size; C++ runs the
    // initialisation of a function static once, even when several threads arrive together.
    static const std::unique_ptr<EVP_CIPHER, CipherDeleter> aes128(
        EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
    static const std::unique_ptr<EVP_CIPHER, CipherDeleter> aes192(
        EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr));
    static const std::unique_ptr<EVP_CIPHER, CipherDeleter> aes256(
        EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    switch (keySize) {
        case 16:
            return aes128.get();
        case 24:
            return aes192.get();
        case 32:
            return aes256.get();
        default:
            return nullptr;
    }
}

std::string OpenSslError(std::string_view what) {
    // Takes the earliest error in this thread's OpenSSL queue, then empties the queue so that
    // leftovers do not turn up in the message of a later failure.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return std::string(what);
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return fmt::format("{} ({})", what, text);
}

CryptoResult Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    const EVP_CIPHER* cipher = Cipher(key.size());
    if (!cipher)
        return CryptoResult::Fail(fmt::format("AES key of {} bytes; 16, 24 or 32 are needed", key.size()));
    if (iv.size() != kAesBlockSize)
        return CryptoResult::Fail(fmt::format("AES IV of {} bytes; 16 are needed", iv.size()));
    // OpenSSL takes the length as an int, and the output can be one block longer than the input,
    // so the sum of both must fit an int.
    if (input.size() > static_cast<size_t>(INT_MAX) - kAesBlockSize)
        return CryptoResult::Fail("AES input too large");
    // Padded text has at least one block, so an empty cipher text passes this check but still ends
    // in an error further on.
    if (!encrypt && input.size() % kAesBlockSize != 0) {
        return CryptoResult::Fail(
            fmt::format("AES cipher text of {} bytes is not a whole number of blocks", input.size()));
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
        return CryptoResult::Fail(OpenSslError("AES set-up failed"));
    }
    CryptoResult result;
    // Padding adds 1 to 16 bytes: 20 plain bytes become 32, and 16 also become 32. The spare block
    // covers the longest case, and the last resize cuts the buffer to what was written.
    result.bytes.resize(input.size() + kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), result.bytes.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return CryptoResult::Fail(OpenSslError("AES failed"));
    }
    int last = 0;
    // When encrypting, this writes the padded last block. When decrypting, the update step has
    // held back the last block, and its padding is checked and removed here, so the text is
    // complete only after this call.
    if (EVP_CipherFinal_ex(ctx.get(), result.bytes.data() + written, &last) != 1) {
        return CryptoResult::Fail(OpenSslError(
            encrypt ? "AES failed" : "AES decryption failed: wrong key or damaged text (bad padding)"));
    }
    result.bytes.resize(static_cast<size_t>(written + last));
    return result;
}

}  // namespace

CryptoResult AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return Run(true, key, iv, plain);
}

CryptoResult AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return Run(false, key, iv, cipher);
}

}  // namespace engine
