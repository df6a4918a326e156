/*
 * Encrypts and decrypts save texts with the install's own key, and manages the file that holds
 * this key. The constructor decodes the secondary key from the settings; LoadOrCreateKey then uses
 * it to open the key file or its backup, or to store a new key. Encrypt and Decrypt return none
 * until LoadOrCreateKey has succeeded, so it must run first. Failures are reported through return
 * values and the console.
 */
#include "infrastructure/save/AESUtils.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/data/JsonRecord.h"
#include "engine/io/AsideFile.h"
#include "infrastructure/save/KeyData.h"

namespace game {

namespace {

// 32 bytes select AES-256 for the install's key, while the 16 bytes of the secondary key select
// AES-128. An IV is 16 bytes in both cases, the AES block size.
constexpr size_t kKeySize = 32;
constexpr size_t kIvSize = 16;
constexpr size_t kSecondarySize = 16;

std::optional<std::string> EncryptWith(const engine::Bytes& key, const engine::Bytes& iv,
                                       std::string_view text) {
    // Padding fills up to the next whole block: a 20-byte text gives 32 cipher bytes, which become
    // 44 Base64 characters. An empty text still gives one block.
    engine::CryptoResult cipher = engine::AesCbcEncrypt(key, iv, engine::AsBytes(text));
    if (!cipher)
        return std::nullopt;
    return engine::Base64Encode(cipher.bytes);
}

std::optional<std::string> DecryptWith(const engine::Bytes& key, const engine::Bytes& iv,
                                       std::string_view text) {
    // Undoes EncryptWith in reverse order: Base64 first, then the cipher. A failure in either step
    // gives none.
    engine::CryptoResult bytes = engine::Base64Decode(text);
    if (!bytes)
        return std::nullopt;
    engine::CryptoResult plain = engine::AesCbcDecrypt(key, iv, bytes.bytes);
    if (!plain)
        return std::nullopt;
    return engine::AsText(plain.bytes);
}

// Checks the length after decoding, so a key of the wrong size is refused here and not passed on
// to the cipher. For size 16 the text has 24 Base64 characters with padding.
std::optional<engine::Bytes> DecodeSized(std::string_view base64, size_t size) {
    engine::CryptoResult bytes = engine::Base64Decode(base64);
    if (!bytes || bytes.bytes.size() != size)
        return std::nullopt;
    return std::move(bytes.bytes);
}

}  // namespace

AESUtils::AESUtils(engine::IFileService& files, engine::IRandomBytes& randomBytes,
                   const SaveCipherSettings& settings, const engine::IWallClock& clock)
    : files_(files), randomBytes_(randomBytes), clock_(clock) {
    auto key = DecodeSized(settings.Key, kSecondarySize);
    auto iv = DecodeSized(settings.IV, kSecondarySize);
    // Both or neither: with one bad value the secondary key stays unset, and LoadOrCreateKey gives
    // up before it touches the files, so wrongly sized settings do not move a good key file aside.
    if (key && iv) {
        secondaryKey_ = std::move(*key);
        secondaryIv_ = std::move(*iv);
        secondaryOk_ = true;
    } else {
        engine::Console::LogError(
            fmt::format("The save cipher settings ({}) need a Key and an IV of {} bytes each in Base64; "
                        "the save key file cannot be used",
                        SaveCipherSettings::kResourcePath, kSecondarySize));
    }
}

AESUtils::KeyState AESUtils::LoadOrCreateKey() {
    // Reset first, so a repeated call that fails leaves Encrypt and Decrypt returning none instead
    // of working on with the earlier key.
    hasKey_ = false;
    if (!secondaryOk_)
        return KeyState::Unavailable;

    if (auto keys = ReadKeyFile(KeyFile)) {
        key_ = std::move(keys->key);
        iv_ = std::move(keys->iv);
        hasKey_ = true;
        const engine::FileText primary = files_.Read(KeyFile);
        const engine::FileText backup = files_.Read(KeyBackupFile);
        // The backup is renewed only when it is missing, unreadable or different, so a normal
        // start writes nothing. The encrypted text is copied as it stands; a failed write costs a
        // warning, not the key.
        if (primary.Ok() && (!backup.Ok() || backup.text != primary.text)) {
            if (!files_.Write(KeyBackupFile, primary.text))
                engine::Console::LogWarning(
                    fmt::format("Could not write the backup {} of the save key", KeyBackupFile));
        }
        return KeyState::Loaded;
    }
    if (auto keys = ReadKeyFile(KeyBackupFile)) {
        key_ = std::move(keys->key);
        iv_ = std::move(keys->iv);
        hasKey_ = true;
        // The main file exists but could not be used, so it is moved aside before the restored
        // text takes its name.
        if (files_.Exists(KeyFile))
            engine::KeepAside(files_, KeyFile, clock_);
        const engine::FileText backup = files_.Read(KeyBackupFile);
        // If the restore fails, the key is still in memory and the result is still Loaded; the
        // backup stays where it is for the next start.
        if (!backup.Ok() || !files_.Write(KeyFile, backup.text))
            engine::Console::LogWarning(fmt::format("Could not restore {} from {}", KeyFile, KeyBackupFile));
        engine::Console::LogWarning(fmt::format("The save key was read from {}", KeyBackupFile));
        return KeyState::Loaded;
    }

    // Asked before the moves below, because afterwards the files may no longer be there. It tells
    // a first start, which is silent, from the loss of an existing key, which is logged as an
    // error. Texts encrypted with the lost key do not become readable with the new one.
    const bool hadKeyFile = files_.Exists(KeyFile) || files_.Exists(KeyBackupFile);
    if (files_.Exists(KeyFile))
        engine::KeepAside(files_, KeyFile, clock_);
    if (files_.Exists(KeyBackupFile))
        engine::KeepAside(files_, KeyBackupFile, clock_);
    if (hadKeyFile) {
        engine::Console::LogError(fmt::format(
            "The save key file {} cannot be read; it was moved aside and a new key is made", KeyFile));
    }

    // The new key stays in a local until StoreKey succeeds. Setting the members earlier would
    // allow saves to be encrypted with a key that the next start cannot find.
    Keys keys;
    engine::CryptoResult key = randomBytes_.Next(kKeySize);
    engine::CryptoResult iv = randomBytes_.Next(kIvSize);
    if (!key || !iv) {
        engine::Console::LogError("No random bytes for a new save key; the game will not be saved");
        return KeyState::Unavailable;
    }
    keys.key = std::move(key.bytes);
    keys.iv = std::move(iv.bytes);
    if (!StoreKey(keys))
        return KeyState::Unavailable;
    key_ = std::move(keys.key);
    iv_ = std::move(keys.iv);
    hasKey_ = true;
    return KeyState::Created;
}

// Peels the layers off in turn: file text, secondary cipher, JSON record, then the Base64 of key
// and IV. A missing file gives none without a warning, as on a first start; a failure in any later
// layer logs its own warning and gives none as well.
std::optional<AESUtils::Keys> AESUtils::ReadKeyFile(std::string_view name) const {
    if (!files_.Exists(name))
        return std::nullopt;
    const engine::FileText text = files_.Read(name);
    if (!text.Ok()) {
        engine::Console::LogWarning(
            fmt::format("The save key file {} cannot be read: {}", name, text.status.message));
        return std::nullopt;
    }
    const auto plain = DecryptSecondary(text.text);
    if (!plain) {
        engine::Console::LogWarning(fmt::format("The save key file {} does not decrypt", name));
        return std::nullopt;
    }
    KeyData data;
    // The parser's own logging is off because the warning below reports the failure with the file
    // name.
    if (!engine::ReadJson(*plain, data, {.source = name, .log = false})) {
        engine::Console::LogWarning(fmt::format("The save key file {} does not hold a key record", name));
        return std::nullopt;
    }
    auto key = DecodeSized(data.Key, kKeySize);
    auto iv = DecodeSized(data.IV, kIvSize);
    if (!key || !iv) {
        engine::Console::LogWarning(fmt::format(
            "The save key file {} does not hold a {}-byte key and a {}-byte IV", name, kKeySize, kIvSize));
        return std::nullopt;
    }
    return Keys{std::move(*key), std::move(*iv)};
}

bool AESUtils::StoreKey(const Keys& keys) {
    // Key and IV are raw bytes, so they go through Base64 to fit into JSON. The whole record is
    // then encrypted, and EncryptSecondary adds a second Base64 around the result.
    const KeyData data{engine::Base64Encode(keys.key), engine::Base64Encode(keys.iv)};
    const auto text = EncryptSecondary(engine::WriteJson(data, true));
    if (!text) {
        engine::Console::LogError("The new save key could not be encrypted; the game will not be saved");
        return false;
    }
    // The main file decides the outcome: if it cannot be written, the key is given up, since it
    // would be gone at the next start.
    if (const engine::FileStatus written = files_.Write(KeyFile, *text); !written) {
        engine::Console::LogError(
            fmt::format("Could not write the save key file {}: {}; the game will not be saved", KeyFile,
                        written.message));
        return false;
    }
    // Not fatal: the next LoadOrCreateKey finds the backup missing and writes it from the main
    // file.
    if (!files_.Write(KeyBackupFile, *text))
        engine::Console::LogWarning(
            fmt::format("Could not write the backup {} of the save key", KeyBackupFile));
    return true;
}

std::optional<std::string> AESUtils::Encrypt(std::string_view text) const {
    // The flag is tested, not the key's length, since key_ may still hold bytes from an earlier
    // load after hasKey_ was reset.
    if (!hasKey_)
        return std::nullopt;
    return EncryptWith(key_, iv_, text);
}

std::optional<std::string> AESUtils::Decrypt(std::string_view text) const {
    if (!hasKey_)
        return std::nullopt;
    return DecryptWith(key_, iv_, text);
}

std::optional<std::string> AESUtils::EncryptSecondary(std::string_view text) const {
    // Depends on the settings alone, so it works before LoadOrCreateKey, which itself relies on
    // this pair to read and write the key file.
    if (!secondaryOk_)
        return std::nullopt;
    return EncryptWith(secondaryKey_, secondaryIv_, text);
}

std::optional<std::string> AESUtils::DecryptSecondary(std::string_view text) const {
    if (!secondaryOk_)
        return std::nullopt;
    return DecryptWith(secondaryKey_, secondaryIv_, text);
}

}  // namespace game
