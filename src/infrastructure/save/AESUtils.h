#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/io/FileService.h"
#include "infrastructure/save/SaveCipherSettings.h"

namespace game {

// Encrypts the save texts with a key and IV made once per install and kept in the key file, which
// is itself encrypted with the build's key and IV (a setting). AES-CBC with PKCS7; texts as UTF-8,
// cipher bytes as Base64.
class AESUtils {
public:
    static constexpr std::string_view KeyFile = "aes.key";
    static constexpr std::string_view KeyBackupFile = "aes.key.bak";

    enum class KeyState {
        // No usable key: the settings are wrong, or no new key could be made or stored.
        Unavailable,
        // Read from the key file (or its backup).
        Loaded,
        // Made anew: there was no readable key file.
        Created,
    };

    // The clock names the files kept aside.
    AESUtils(engine::IFileService& files, engine::IRandomBytes& randomBytes,
             const SaveCipherSettings& settings, const engine::IWallClock& clock);

    // Reads the key file, else its backup, else makes a new key and writes both. A key file that
    // cannot be read is kept aside (engine::KeepAside), never deleted.
    KeyState LoadOrCreateKey();
    bool HasKey() const { return hasKey_; }

    std::optional<std::string> Encrypt(std::string_view text) const;
    // None for a text that is not Base64 or does not decrypt and unpad.
    std::optional<std::string> Decrypt(std::string_view text) const;
    std::optional<std::string> EncryptSecondary(std::string_view text) const;
    std::optional<std::string> DecryptSecondary(std::string_view text) const;

private:
    struct Keys {
        engine::Bytes key;
        engine::Bytes iv;
    };
    std::optional<Keys> ReadKeyFile(std::string_view name) const;
    bool StoreKey(const Keys& keys);

    engine::IFileService& files_;
    engine::IRandomBytes& randomBytes_;
    const engine::IWallClock& clock_;
    engine::Bytes secondaryKey_;
    engine::Bytes secondaryIv_;
    bool secondaryOk_ = false;
    engine::Bytes key_;
    engine::Bytes iv_;
    bool hasKey_ = false;
};

}  // namespace game
