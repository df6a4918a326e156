#include "infrastructure/save/SaveLoadService.h"

#include <array>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "engine/io/AsideFile.h"
#include "infrastructure/save/migrations/MigrateSave.h"
#include "infrastructure/save/migrations/Migration_0_1.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

namespace {

struct Storages {
    std::shared_ptr<LocalStorage> main = std::make_shared<LocalStorage>();
    std::shared_ptr<LocalStorage> event = std::make_shared<LocalStorage>();
    std::shared_ptr<LocalStorage> current = std::make_shared<LocalStorage>();
};

Storages& Statics() {
    static Storages storages;
    return storages;
}

std::string PathOf(std::string_view name) {
    return std::string(name) + std::string(SaveLoadService::kExtension);
}

std::string BackupOf(const std::string& path) {
    return path + std::string(SaveLoadService::kBackupExtension);
}

std::string TemporaryOf(const std::string& path) {
    return path + std::string(SaveLoadService::kTemporaryExtension);
}

// Event, main, shared: the order the files are written and put in place.
constexpr std::array<std::string_view, 3> kSaveOrder{
    SaveLoadService::kEventStorageFile, SaveLoadService::kMainStorageFile, SaveLoadService::kGeneralDataFile};

}  // namespace

SaveLoadService::SaveLoadService(engine::IFileService& files, const engine::IWallClock& clock,
                                 engine::IRandomBytes& randomBytes, const SaveCipherSettings& settings)
    : files_(files),
      clock_(clock),
      cipher_(files, randomBytes, settings, clock),
      keyState_(AESUtils::KeyState::Unavailable),
      generalData_(std::make_shared<GeneralData>()) {
    keyState_ = cipher_.LoadOrCreateKey();
    migrations_.push_back(std::make_unique<Migration_0_1>());
}

LocalStorage& SaveLoadService::Storage() {
    return *Statics().current;
}

LocalStorage& SaveLoadService::MainStorage() {
    return *Statics().main;
}

LocalStorage& SaveLoadService::EventStorage() {
    return *Statics().event;
}

void SaveLoadService::SwapData(bool isEvent) {
    Storages& s = Statics();
    s.current = isEvent ? s.event : s.main;
    GameExtensions::CurrentWorldState = isEvent ? WorldState::Event : WorldState::Core;
}

void SaveLoadService::ClearMainStorage() {
    MainStorage().Clear();
    MainStorage().ClearTaskData();
}

void SaveLoadService::ClearEventStorage() {
    EventStorage().Clear();
}

void SaveLoadService::ClearEventData() {
    EventStorage().Clear();
    EventStorage().ClearEvent();
    EventStorage().ClearTaskData();
}

void SaveLoadService::ResetStorage() {
    Statics() = Storages{};
}

void SaveLoadService::Load() {
    const bool installed = RecoverInterruptedSave();
    LocalStorage& main = MainStorage();
    LocalStorage& event = EventStorage();
    const bool mainFilled = LoadFile(kMainStorageFile, main, !installed);
    const bool eventFilled = LoadFile(kEventStorageFile, event, !installed);
    LoadFile(kGeneralDataFile, *generalData_, !installed);

    main.GeneralData.record = generalData_;
    event.GeneralData.record = generalData_;

    // A storage that no file filled is new, not a save from before versioning.
    if (!mainFilled)
        main.Version = CURRENT_VERSION;
    if (!eventFilled)
        event.Version = CURRENT_VERSION;

    MigrateSave(main, migrations_, CURRENT_VERSION);
    MigrateSave(event, migrations_, CURRENT_VERSION);
    main.Version = CURRENT_VERSION;
    event.Version = CURRENT_VERSION;

    Statics().current = Statics().main;
}

// The three files change together. Invariant: with no journal, the saved files hold the last
// committed save and any ".new" is an unfinished one; with the journal, the save is committed: a file
// whose ".new" is left has the save there (its previous content still in the file or already in its
// ".bak"), every other file has it in place. Save flushes all three ".new" files before it writes the
// journal and removes the journal only once they are in place; a start (here) finishes a committed
// save and drops an unfinished one. So a process killed at any point comes back to the save before
// or the save after, never a mix.
bool SaveLoadService::RecoverInterruptedSave() {
    if (files_.Exists(kJournalFile)) {
        // The journal's content is never needed: that it exists is the commit.
        if (!FinishCommit())
            return false;
        engine::Console::LogWarning("The last save was cut off after it was complete; it has been finished");
        return true;
    }
    bool dropped = false;
    for (const std::string_view name : kSaveOrder) {
        const std::string temporary = TemporaryOf(PathOf(name));
        if (files_.Exists(temporary)) {
            files_.Delete(temporary);
            dropped = true;
        }
    }
    if (dropped)
        engine::Console::LogWarning(
            "The last save was cut off before it was complete; the game goes on from the save before it");
    return true;
}

bool SaveLoadService::FinishCommit() {
    for (const std::string_view name : kSaveOrder) {
        const std::string path = PathOf(name);
        const std::string temporary = TemporaryOf(path);
        if (!files_.Exists(temporary))
            continue;
        if (files_.Exists(path)) {
            if (const engine::FileStatus kept = files_.Move(path, BackupOf(path)); !kept) {
                engine::Console::LogError(fmt::format(
                    "The save could not be put in place ({}); it is finished at the next save or start",
                    kept.message));
                return false;
            }
        }
        if (const engine::FileStatus installed = files_.Move(temporary, path); !installed) {
            engine::Console::LogError(fmt::format(
                "The save could not be put in place ({}); it is finished at the next save or start",
                installed.message));
            return false;
        }
    }
    if (const engine::FileStatus removed = files_.Delete(kJournalFile); !removed) {
        engine::Console::LogError(fmt::format(
            "The save is in place but its journal could not be removed ({}); the next save tries again",
            removed.message));
        return false;
    }
    return true;
}

template <typename T>
bool SaveLoadService::LoadFile(std::string_view name, T& record, bool commitPending) {
    const std::string path = PathOf(name);
    const std::string backup = BackupOf(path);
    // A committed save that could not be put in place is read from where it waits.
    const std::string primary = commitPending && files_.Exists(TemporaryOf(path)) ? TemporaryOf(path) : path;
    std::string primaryWhy;
    bool primaryBroken = false;
    if (files_.Exists(primary)) {
        if (TryLoad(primary, record, primaryWhy))
            return true;
        primaryBroken = true;
        engine::KeepAside(files_, primary, clock_);
    }
    if (files_.Exists(backup)) {
        std::string backupWhy;
        if (TryLoad(backup, record, backupWhy)) {
            engine::Console::LogWarning(
                primaryBroken ? fmt::format("{} cannot be read ({}); it was read from its backup {}", primary,
                                            primaryWhy, backup)
                              : fmt::format("{} is missing; it was read from its backup {}", path, backup));
            return true;
        }
        engine::KeepAside(files_, backup, clock_);
        engine::Console::LogError(
            primaryBroken ? fmt::format("Neither {} ({}) nor its backup ({}) can be read; it starts anew",
                                        primary, primaryWhy, backupWhy)
                          : fmt::format("{} is missing and its backup cannot be read ({}); it starts anew",
                                        path, backupWhy));
        return false;
    }
    if (primaryBroken)
        engine::Console::LogError(
            fmt::format("{} cannot be read ({}) and has no backup; it starts anew", primary, primaryWhy));
    return false;
}

// Empty, unreadable, neither decryptable nor JSON (malformed, out of range, binary), or with any
// member that does not read: the record stays as it was.
template <typename T>
bool SaveLoadService::TryLoad(const std::string& path, T& record, std::string& why) {
    const engine::FileText text = files_.Read(path);
    if (!text.Ok()) {
        why = text.status.message;
        return false;
    }
    if (text.text.empty()) {
        why = "the file is empty";
        return false;
    }
    const std::optional<std::string> plain = cipher_.Decrypt(text.text);
    engine::JsonParseOptions options{.source = path};
    // The storage's copy of the shared record is never read; it is not even built.
    if constexpr (std::is_same_v<T, LocalStorage>)
        options.skipTopMembers = {"GeneralData"};
    const engine::JsonParseResult parsed = engine::ParseJson(plain ? *plain : text.text, options);
    if (!parsed) {
        why = plain ? "malformed JSON: " + parsed.Describe()
                    : "it neither decrypts nor reads as JSON: " + parsed.Describe();
        return false;
    }
    const engine::JsonReadResult result =
        engine::ReadJsonTree(parsed.value, record, {.source = path, .log = false});
    if (!result.Ok()) {
        why = result.Describe();
        return false;
    }
    return true;
}

bool SaveLoadService::Save() {
    if (!cipher_.HasKey()) {
        engine::Console::LogError("The game was not saved: there is no save key");
        return false;
    }
    // New files must never join a commit that is not finished yet.
    if (files_.Exists(kJournalFile) && !FinishCommit())
        return false;

    struct Pending {
        std::string path;
        std::string json;
        std::string text;
    };
    std::array<Pending, 3> pending{Pending{PathOf(kSaveOrder[0]), engine::WriteJson(EventStorage()), {}},
                                   Pending{PathOf(kSaveOrder[1]), engine::WriteJson(MainStorage()), {}},
                                   Pending{PathOf(kSaveOrder[2]), engine::WriteJson(*generalData_), {}}};
    for (Pending& p : pending) {
        auto encrypted = cipher_.Encrypt(p.json);
        if (!encrypted) {
            engine::Console::LogError(
                fmt::format("The game was not saved: {} could not be encrypted", p.path));
            return false;
        }
        p.text = std::move(*encrypted);
    }

    // Nothing saved is replaced before every new file and then the journal are complete on disk.
    const auto dropNewFiles = [&] {
        for (const Pending& p : pending)
            files_.Delete(TemporaryOf(p.path));
    };
    for (const Pending& p : pending) {
        if (const engine::FileStatus written = files_.Write(TemporaryOf(p.path), p.text); !written) {
            engine::Console::LogError(
                fmt::format("The game was not saved: {}; the saved files were kept", written.message));
            dropNewFiles();
            return false;
        }
    }
    std::string journal;
    for (const Pending& p : pending)
        journal += p.path + "\n";
    if (const engine::FileStatus written = files_.Write(kJournalFile, journal); !written) {
        engine::Console::LogError(
            fmt::format("The game was not saved: {}; the saved files were kept", written.message));
        dropNewFiles();
        return false;
    }
    return FinishCommit();
}

}  // namespace game
