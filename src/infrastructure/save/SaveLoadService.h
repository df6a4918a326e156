#pragma once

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
// content, and they change together or not at all. Nothing saves but the callers of Save.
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
    // Written once the three new files are complete, removed once they are in place: while it is
    // there, the save is committed and what is left of its ".new" files still has to be put in place.
    static constexpr std::string_view kJournalFile = "SaveCommit.journal";

    // Reads or makes the per-install key at once.
    SaveLoadService(engine::IFileService& files, const engine::IWallClock& clock,
                    engine::IRandomBytes& randomBytes, const SaveCipherSettings& settings);

    // Finishes or drops a save that was cut off, reads the three files (a file that does not load is
    // kept aside and falls back to its backup, then to the defaults), migrates both storages and
    // points Storage at the main one.
    void Load();
    // Replaces all three files at once; false (and one error line) when that could not be done. A
    // save that fails before it is committed replaces nothing; one that fails after it is finished
    // by the next save or the next start.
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
    // Returns whether the record was filled from a file (or its backup).
    template <typename T>
    bool LoadFile(std::string_view name, T& record, bool commitPending);
    template <typename T>
    bool TryLoad(const std::string& path, T& record, std::string& why);
    // False when a committed save is still waiting in its ".new" files.
    bool RecoverInterruptedSave();
    bool FinishCommit();

    engine::IFileService& files_;
    const engine::IWallClock& clock_;
    AESUtils cipher_;
    AESUtils::KeyState keyState_;
    std::shared_ptr<GeneralData> generalData_;
    std::vector<std::unique_ptr<ISaveMigration>> migrations_;
};

}  // namespace game
