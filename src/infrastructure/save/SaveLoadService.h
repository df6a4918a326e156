#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/io/FileService.h"
#include "infrastructure/save/AESUtils.h"
#include "infrastructure/save/SaveCipherSettings.h"
#include "infrastructure/save/migrations/ISaveMigration.h"
#include "infrastructure/save/records/GeneralData.h"
#include "infrastructure/save/records/LocalStorage.h"

namespace game {

// The whole saved state: the storages of the two worlds and the shared GeneralData, kept for the
// whole process and read and written in place by every service. Three files ("MainStorage.so",
// "EventStorage.so", "GeneralData.so") hold them encrypted, each with a ".bak" of its previous
// content. Nothing saves but the callers of Save.
class SaveLoadService {
public:
    static constexpr int CURRENT_VERSION = 1;
    static constexpr std::string_view kMainStorageFile = "MainStorage";
    static constexpr std::string_view kEventStorageFile = "EventStorage";
    static constexpr std::string_view kGeneralDataFile = "GeneralData";
    static constexpr std::string_view kExtension = ".so";
    static constexpr std::string_view kBackupExtension = ".bak";
    // Where a file is written before it replaces the saved one.
    static constexpr std::string_view kTemporaryExtension = ".new";

    // Reads or makes the per-install key at once.
    SaveLoadService(engine::IFileService& files, const engine::IWallClock& clock,
                    engine::IRandomBytes& randomBytes, const SaveCipherSettings& settings);

    // Reads the three files (a file that does not load falls back to its backup, then to the
    // defaults, and is moved aside), migrates both storages and points Storage at the main one.
    void Load();
    // Writes all three files; false (and logged as an error) when any could not be written.
    bool Save();

    // The storage of the world the player is in; before Load, a record of its own.
    static LocalStorage& Storage();
    static LocalStorage& MainStorage();
    static LocalStorage& EventStorage();
    // Points Storage at the event storage (true) or the main one and sets the world state.
    static void SwapData(bool isEvent);
    static void ClearMainStorage();
    static void ClearEventStorage();
    static void ClearEventData();
    // Back to the state of a fresh process. For tests.
    static void ResetStorage();

    GeneralData& SharedGeneralData() { return *generalData_; }
    const AESUtils& Cipher() const { return cipher_; }
    AESUtils::KeyState KeyState() const { return keyState_; }

private:
    enum class FileState { Missing, Loaded, FromBackup, Defaults };
    struct SavedFile {
        std::string_view name;
        FileState state = FileState::Missing;
    };

    template <typename T>
    void LoadFile(SavedFile& file, T& record);
    template <typename T>
    bool TryLoad(const std::string& path, T& record, std::string& why);
    void MoveAside(const std::string& path);
    void Migrate(LocalStorage& storage);
    std::string AsideSuffix() const;

    engine::IFileService& files_;
    const engine::IWallClock& clock_;
    AESUtils cipher_;
    AESUtils::KeyState keyState_;
    std::shared_ptr<GeneralData> generalData_;
    std::vector<std::unique_ptr<ISaveMigration>> migrations_;
    // In the order they are saved: event, main, shared.
    std::array<SavedFile, 3> savedFiles_;
};

}  // namespace game
