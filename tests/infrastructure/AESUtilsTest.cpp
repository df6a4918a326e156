/*
 * Checks the encryption of save files and what happens when its key cannot be read. Two ciphers
 * are involved: the secondary one takes its key from SaveCipherSettings and protects the key file
 * aes.key, and the key inside that file drives the main cipher for the saves. LoadOrCreateKey
 * therefore has to run before Encrypt or Decrypt. The later tests go through SaveLoadService and
 * check that unreadable files are moved aside under a time stamp, which a fixed clock makes
 * predictable.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/crypto/Base64.h"
#include "engine/io/LocalFileService.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/AESUtils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace game;
using engine::Bytes;

// Two digits make one byte, so a lone digit at the end is ignored. A pair that does not start with
// a hex digit makes stoi throw.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The settings and the key file hold keys as Base64, while the published vectors are in hex.
std::string B64(std::string_view hex) {
    return engine::Base64Encode(Hex(hex));
}

// NIST SP 800-38A, F.2.1 (AES-128) and F.2.5 (AES-256).
const std::string kNistIv = "000102030405060708090a0b0c0d0e0f";
// Four blocks of 16 bytes, used with both key lengths.
const std::string kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kNist128Key = "2b7e151628aed2a6abf7158809cf4f3c";
const std::string kNist128Cipher =
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";
const std::string kNist256Key = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kNist256Cipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

// Cuts the result down to what the vectors cover. The 64 bytes of text already fill four blocks,
// so the padding adds a whole fifth one and the total is 80. The minimum keeps the copy in range
// when a result is shorter and the checks above it have failed.
Bytes FirstFourBlocks(const std::string& base64) {
    engine::CryptoResult bytes = engine::Base64Decode(base64);
    EXPECT_TRUE(bytes.Ok());
    EXPECT_EQ(bytes.bytes.size(), 80u);
    return Bytes(bytes.bytes.begin(), bytes.bytes.begin() + std::min<size_t>(64, bytes.bytes.size()));
}

// A clock that stands still, so names built from the time can be written out in the tests.
const engine::ManualWallClock kClock{
    engine::WallTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 30)) + std::chrono::hours(21)};
// The ending that files moved aside get at kClock's time.
const std::string kAside = ".unreadable-20240330-210000";

// These settings feed the secondary cipher, which is how the AES-128 vector is reached.
SaveCipherSettings NistSettings() {
    SaveCipherSettings s;
    s.Key = B64(kNist128Key);
    s.IV = B64(kNistIv);
    return s;
}

TEST(SaveCipher, MatchesTheNistVectors) {
    engine::MemoryFileService files;
    engine::SeededRandomBytes bytes;
    AESUtils cipher(files, bytes, NistSettings(), kClock);
    const std::string plain = engine::AsText(Hex(kNistPlain));
    // The secondary cipher works from the settings alone, so no key has to be loaded first.
    EXPECT_EQ(FirstFourBlocks(*cipher.EncryptSecondary(plain)), Hex(kNist128Cipher));

    // A key file holding the AES-256 vector's key makes the per-install cipher that vector's.
    const std::string keyFile = *cipher.EncryptSecondary(R"({"Key": ")" + B64(kNist256Key) + R"(", "IV": ")" +
                                                         B64(kNistIv) + R"("})");
    // Written as the program itself would store it, encrypted with the secondary cipher, so Loaded
    // shows that the file was accepted and not replaced.
    files.Write("aes.key", keyFile);
    ASSERT_EQ(cipher.LoadOrCreateKey(), AESUtils::KeyState::Loaded);
    const std::string encrypted = *cipher.Encrypt(plain);
    EXPECT_EQ(FirstFourBlocks(encrypted), Hex(kNist256Cipher));
    EXPECT_EQ(*cipher.Decrypt(encrypted), plain);
    // Encrypting again gives the same text, so nothing is carried over from one call to the next.
    EXPECT_EQ(*cipher.Encrypt(plain), encrypted);
    EXPECT_FALSE(cipher.Decrypt("{\"MoneyData\":{}}").has_value());
    // 44 Base64 characters hold at most 33 bytes, which is not a whole number of 16-byte blocks.
    // Unusable input gives an empty result rather than an exception.
    EXPECT_FALSE(cipher.Decrypt(encrypted.substr(0, 44)).has_value());
}

TEST(SaveCipher, KeyFileIsKeptAcrossTwoStarts) {
    testsupport::TempFolder folder;
    // Real random bytes: the second start can arrive at the same key only by reading it from the
    // folder.
    engine::SecureRandomBytes bytes;
    std::string encrypted;
    {
        engine::LocalFileService files(folder.Path());
        AESUtils cipher(files, bytes, savetest::TestSettings(), kClock);
        EXPECT_EQ(cipher.LoadOrCreateKey(), AESUtils::KeyState::Created);
        encrypted = *cipher.Encrypt("Gold: 10 — ünïcödé");
        const std::string keyText = *cipher.DecryptSecondary(files.Read("aes.key").text);
        // Pins the layout of the decrypted key file: one field per line, indented by two spaces.
        EXPECT_NE(keyText.find("\n  \"Key\": \""), std::string::npos) << keyText;
        EXPECT_NE(keyText.find("\n  \"IV\": \""), std::string::npos) << keyText;
        // The backup is written together with the key file and is identical to it.
        EXPECT_EQ(files.Read("aes.key.bak").text, files.Read("aes.key").text);
    }
    engine::LocalFileService files(folder.Path());
    AESUtils cipher(files, bytes, savetest::TestSettings(), kClock);
    EXPECT_EQ(cipher.LoadOrCreateKey(), AESUtils::KeyState::Loaded);
    // The same text gives the same result only if both key and IV came back unchanged.
    EXPECT_EQ(*cipher.Encrypt("Gold: 10 — ünïcödé"), encrypted);
    EXPECT_EQ(*cipher.Decrypt(encrypted), "Gold: 10 — ünïcödé");
}

TEST(SaveCipher, BackupKeyReplacesABrokenKeyFile) {
    engine::MemoryFileService files;
    engine::SeededRandomBytes bytes(3);
    std::string encrypted;
    {
        AESUtils cipher(files, bytes, savetest::TestSettings(), kClock);
        cipher.LoadOrCreateKey();
        encrypted = *cipher.Encrypt("saved");
    }
    const std::string good = files.Read("aes.key").text;
    // 20 Base64 characters hold at most 15 bytes, less than a single block, so the key file can no
    // longer be decrypted.
    files.Write("aes.key", good.substr(0, 20));
    AESUtils cipher(files, bytes, savetest::TestSettings(), kClock);
    // Loaded and not Created: a new key would make the existing saves unreadable.
    EXPECT_EQ(cipher.LoadOrCreateKey(), AESUtils::KeyState::Loaded);
    EXPECT_EQ(*cipher.Decrypt(encrypted), "saved");
    // The backup's content is put back as the main key file, and the broken one is kept under the
    // aside name.
    EXPECT_EQ(files.Read("aes.key").text, good);
    EXPECT_EQ(files.Read("aes.key" + kAside).text, good.substr(0, 20));
}

class SaveKeyLost : public savetest::SaveFixture {};

// No key can be read while save files exist: the files are moved aside, never deleted, and the game
// starts fresh with a new key.
TEST_F(SaveKeyLost, UnreadableFilesAreMovedAsideBeforeAFreshStart) {
    {
        // The block ends the first service before the key is damaged, as a program exit would.
        SaveLoadService service = MakeService();
        service.Load();
        SaveLoadService::MainStorage().MoneyData.Money = 4321;
        ASSERT_TRUE(service.Save());
        // Backups such as MainStorage.so.bak have to exist by now, because their content is looked
        // up in the snapshot below.
        ASSERT_TRUE(service.Save());
    }
    const auto before = files.Files();
    files.Write("aes.key", "not a key");
    // The backup has to be unusable too, or the key would be restored from it.
    files.Write("aes.key.bak", "");
    // The storages are static and would still hold 4321; the reset makes the next service begin
    // like a new process.
    ResetProcess();

    testsupport::LogCapture log;
    SaveLoadService service = MakeService();
    // The key is already settled when the service has been constructed, before Load.
    EXPECT_EQ(service.KeyState(), AESUtils::KeyState::Created);
    service.Load();
    // 10 is what a fresh game starts with, so the old 4321 was not picked up.
    EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, 10);
    const std::string aside = ".unreadable-20240330-210000";
    for (const char* name :
         {"MainStorage.so", "MainStorage.so.bak", "EventStorage.so", "GeneralData.so.bak"}) {
        EXPECT_FALSE(files.Exists(name)) << name;
        EXPECT_EQ(files.Text(name + aside), before.at(name)) << name;
    }
    EXPECT_EQ(files.Text(std::string("aes.key") + aside), "not a key");
    EXPECT_TRUE(log.Contains("The save key file aes.key cannot be read"));

    ASSERT_TRUE(service.Save());
    // Saving the new game must not overwrite what was moved aside.
    EXPECT_EQ(files.Text("MainStorage.so.unreadable-20240330-210000"), before.at("MainStorage.so"));
}

// The key lost twice within one second: each time, the key files and the saves they locked are kept
// under names of their own.
TEST_F(SaveKeyLost, LostTwiceInOneSecondKeepsEveryGenerationAside) {
    std::vector<std::string> savedMain;
    // The first round starts with no files at all; the next two each find the key broken by the
    // round before. Different amounts of money make the saves distinguishable.
    for (int start = 0; start < 3; ++start) {
        ResetProcess();
        SaveLoadService service = MakeService();
        EXPECT_EQ(service.KeyState(), AESUtils::KeyState::Created);
        service.Load();
        EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, 10);
        SaveLoadService::MainStorage().MoneyData.Money = 1000 + start;
        ASSERT_TRUE(service.Save());
        savedMain.push_back(files.Text("MainStorage.so"));
        files.Write("aes.key", "broken key " + std::to_string(start));
        files.Write("aes.key.bak", "broken backup " + std::to_string(start));
    }
    // The clock does not move, so both losses get the same time stamp and the second one is told
    // apart by -2. The files of the third round are still in place, as no start follows it, so
    // just rounds 0 and 1 are checked.
    for (const auto& [suffix, start] : {std::pair{std::string(), 0}, std::pair{std::string("-2"), 1}}) {
        const std::string n = std::to_string(start);
        EXPECT_EQ(files.Text("aes.key.unreadable-20240330-210000" + suffix), "broken key " + n);
        EXPECT_EQ(files.Text("aes.key.bak.unreadable-20240330-210000" + suffix), "broken backup " + n);
        EXPECT_EQ(files.Text("MainStorage.so.unreadable-20240330-210000" + suffix), savedMain[start]);
    }
}

TEST_F(SaveKeyLost, WrongSettingsNeverTouchTheSavedFiles) {
    {
        SaveLoadService service = MakeService();
        service.Load();
        ASSERT_TRUE(service.Save());
    }
    const auto before = files.Files();
    ResetProcess();
    SaveCipherSettings broken = savetest::TestSettings();
    // Eight Base64 characters hold at most six bytes, too few for an IV of 16.
    broken.IV = "c2hvcnQ=";
    testsupport::LogCapture log;
    SaveLoadService service(files, clock, randomBytes, broken);
    // Wrong settings differ from a lost key: a key file that cannot be read because of them may be
    // fine, so nothing is moved, created or saved.
    EXPECT_EQ(service.KeyState(), AESUtils::KeyState::Unavailable);
    EXPECT_TRUE(log.Contains("need a Key and an IV of 16 bytes"));
    EXPECT_FALSE(service.Save());
    EXPECT_EQ(files.Files(), before);
}

TEST(SaveCipherSettingsTest, ResourceThenEnvironmentAndNeverLogged) {
    testsupport::TempFolder folder;
    folder.Write("Settings/SaveCipher.json",
                 R"({"Key": "AAAAAAAAAAAAAAAAAAAAAA==", "IV": "AQEBAQEBAQEBAQEBAQEBAQ=="})");
    engine::ContentRegistry registry;
    RegisterGameContent(registry);
    engine::ResourceStore store(folder.Path(), registry);

    // Stands for an environment in which no variable is set.
    const auto none = [](const char*) { return std::optional<std::string>(); };
    SaveCipherSettings fromFile = SaveCipherSettings::Load(store, none);
    EXPECT_EQ(fromFile.Key, "AAAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_EQ(fromFile.IV, "AQEBAQEBAQEBAQEBAQEBAQ==");

    const std::string overrideKey = "c2VjcmV0LWtleS0xNmJ5dA==";
    // Supplies the key variable alone, which shows that each field is overridden by itself: the IV
    // still comes from the resource file.
    const auto env = [&](const char* name) -> std::optional<std::string> {
        if (std::string(name) == SaveCipherSettings::kKeyVariable)
            return overrideKey;
        return std::nullopt;
    };
    testsupport::LogCapture log;
    SaveCipherSettings settings = SaveCipherSettings::Load(store, env);
    EXPECT_EQ(settings.Key, overrideKey);
    EXPECT_EQ(settings.IV, "AQEBAQEBAQEBAQEBAQEBAQ==");

    engine::MemoryFileService files;
    engine::SeededRandomBytes bytes;
    AESUtils cipher(files, bytes, settings, kClock);
    ASSERT_EQ(cipher.LoadOrCreateKey(), AESUtils::KeyState::Created);
    const std::string keyText = *cipher.DecryptSecondary(files.Read("aes.key").text);
    // Breaking both copies takes the path that reports an unreadable key and makes a new one,
    // where a key could slip into a message.
    files.Write("aes.key", "broken");
    files.Write("aes.key.bak", "broken");
    cipher.LoadOrCreateKey();
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.condition.find(overrideKey), std::string::npos) << line.condition;
        // After the opening brace, a line break, two spaces and the field name with its quotes,
        // the key's value begins at index 12. Twenty of its characters are enough to recognise it
        // in a log line.
        EXPECT_EQ(line.condition.find(keyText.substr(12, 20)), std::string::npos) << line.condition;
    }
}

// Loads the settings from the program's own resource folder with no variables set, so a missing or
// malformed settings file there makes this test fail.
TEST(SaveCipherSettingsTest, ShippedSettingsMakeAUsableCipher) {
    engine::ContentRegistry registry;
    RegisterGameContent(registry);
    engine::ResourceStore store(engine::ResourceStore::DefaultRoot(), registry);
    const auto none = [](const char*) { return std::optional<std::string>(); };
    testsupport::LogCapture log;
    engine::MemoryFileService files;
    engine::SeededRandomBytes bytes;
    AESUtils cipher(files, bytes, SaveCipherSettings::Load(store, none), kClock);
    EXPECT_EQ(cipher.LoadOrCreateKey(), AESUtils::KeyState::Created);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
