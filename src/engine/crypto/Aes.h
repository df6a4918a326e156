#pragma once

#include "engine/crypto/Bytes.h"

namespace engine {

// AES in CBC mode with PKCS7 padding. The key size picks the cipher: 16 bytes AES-128, 24 AES-192,
// 32 AES-256; the IV is 16 bytes. A wrong key or IV size, or (decrypting) a text that is not a
// whole number of blocks or whose padding is bad, gives an error and no bytes.
CryptoResult AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
CryptoResult AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

constexpr size_t kAesBlockSize = 16;

}  // namespace engine
