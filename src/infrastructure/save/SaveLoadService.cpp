#include "infrastructure/save/SaveLoadService.h"

#include <chrono>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/UniversalTime.h"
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

}  // namespace

SaveLoadService::SaveLoadService(engine::IFileService& files, const engine::IWallClock& clock,
                                 engine::IRandomBytes& randomBytes, const SaveCipherSettings& settings)
    : files_(files),
      clock_(clock),
      cipher_(files, randomBytes, settings),
      keyState_(AESUtils::KeyState::Unavailable),
      generalData_(std::make_shared<GeneralData>()),
      savedFiles_{SavedFile{kEventStorageFile}, SavedFile{kMainStorageFile}, SavedFile{kGeneralDataFile}} {
    keyState_ = cipher_.LoadOrCreateKey(AsideSuffix());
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
    LocalStorage& main = MainStorage();
    LocalStorage& event = EventStorage();
    LoadFile(savedFiles_[1], main);
    LoadFile(savedFiles_[0], event);
    LoadFile(savedFiles_[2], *generalData_);

    main.GeneralData.record = generalData_;
    event.GeneralData.record = generalData_;

    // A storage that no file filled is new, not a save from before versioning.
    for (auto [storage, file] : {std::pair{&main, &savedFiles_[1]}, std::pair{&event, &savedFiles_[0]}}) {
        if (file->state != FileState::Loaded && file->state != FileState::FromBackup)
            storage->Version = CURRENT_VERSION;
    }

    Migrate(main);
    Migrate(event);
    main.Version = CURRENT_VERSION;
    event.Version = CURRENT_VERSION;

    Statics().current = Statics().main;
}

void SaveLoadService::Migrate(LocalStorage& storage) {
    while (storage.Version < CURRENT_VERSION) {
        for (const auto& migration : migrations_) {
            if (migration->FromVersion() == storage.Version) {
                migration->Migrate(storage);
                break;
            }
        }
        storage.Version += 1;
    }
}

template <typename T>
void SaveLoadService::LoadFile(SavedFile& file, T& record) {
    const std::string path = PathOf(file.name);
    const std::string backup = BackupOf(path);
    std::string why;
    bool tried = false;
    file.state = FileState::Missing;
    if (files_.Exists(path)) {
        tried = true;
        if (TryLoad(path, record, why)) {
            file.state = FileState::Loaded;
            return;
        }
        engine::Console::LogWarning(fmt::format("{} cannot be read ({}); trying {}", path, why, backup));
        MoveAside(path);
    }
    if (files_.Exists(backup)) {
        tried = true;
        if (TryLoad(backup, record, why)) {
            engine::Console::LogWarning(fmt::format("{} was read from its backup {}", path, backup));
            file.state = FileState::FromBackup;
            return;
        }
        engine::Console::LogWarning(fmt::format("{} cannot be read ({})", backup, why));
        MoveAside(backup);
    }
    if (tried) {
        engine::Console::LogError(fmt::format("Neither {} nor its backup can be read; it starts anew", path));
        file.state = FileState::Defaults;
    }
}

// Empty, unreadable, neither decryptable nor plain JSON, or with any member that does not read:
// the record stays as it was.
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
    const std::string_view json = plain ? std::string_view(*plain) : std::string_view(text.text);
    engine::Json tree;
    try {
        if constexpr (std::is_same_v<T, LocalStorage>) {
            // The storage's copy of the shared record is never read; it is not even built.
            tree =
                engine::Json::parse(json.begin(), json.end(),
                                    [](int depth, engine::Json::parse_event_t event, engine::Json& parsed) {
                                        return !(depth == 1 && event == engine::Json::parse_event_t::key &&
                                                 parsed == "GeneralData");
                                    });
        } else {
            tree = engine::Json::parse(json.begin(), json.end());
        }
    } catch (const engine::Json::parse_error& e) {
        why = plain ? fmt::format("malformed JSON ({})", e.what()) : "it neither decrypts nor reads as JSON";
        return false;
    }
    const engine::JsonReadResult result = engine::ReadJsonTree(tree, record, {.source = path, .log = false});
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
    struct Pending {
        SavedFile* file;
        std::string path;
        std::string text;
    };
    std::array<Pending, 3> pending{Pending{&savedFiles_[0], PathOf(savedFiles_[0].name), {}},
                                   Pending{&savedFiles_[1], PathOf(savedFiles_[1].name), {}},
                                   Pending{&savedFiles_[2], PathOf(savedFiles_[2].name), {}}};
    const std::array<std::string, 3> json{engine::WriteJson(EventStorage()), engine::WriteJson(MainStorage()),
                                          engine::WriteJson(*generalData_)};
    for (size_t i = 0; i < pending.size(); ++i) {
        auto encrypted = cipher_.Encrypt(json[i]);
        if (!encrypted) {
            engine::Console::LogError(
                fmt::format("The game was not saved: {} could not be encrypted", pending[i].path));
            return false;
        }
        pending[i].text = std::move(*encrypted);
    }

    // Every new file is written in full before any saved file is replaced.
    for (size_t i = 0; i < pending.size(); ++i) {
        const std::string temporary = TemporaryOf(pending[i].path);
        if (const engine::FileStatus written = files_.Write(temporary, pending[i].text); !written) {
            engine::Console::LogError(
                fmt::format("The game was not saved: {}; the saved files were kept", written.message));
            for (size_t k = 0; k <= i; ++k)
                files_.Delete(TemporaryOf(pending[k].path));
            return false;
        }
    }

    bool saved = true;
    for (Pending& p : pending) {
        const std::string backup = BackupOf(p.path);
        const std::string temporary = TemporaryOf(p.path);
        // Only a file that loaded (or that this service wrote) becomes the backup.
        const bool keep = p.file->state == FileState::Loaded;
        if (keep && files_.Exists(p.path)) {
            if (const engine::FileStatus moved = files_.Move(p.path, backup); !moved)
                engine::Console::LogError(
                    fmt::format("Could not keep the backup of {}: {}", p.path, moved.message));
        }
        if (const engine::FileStatus installed = files_.Move(temporary, p.path); !installed) {
            engine::Console::LogError(fmt::format("Could not save {}: {}", p.path, installed.message));
            files_.Delete(temporary);
            if (!files_.Exists(p.path) && files_.Exists(backup))
                files_.Copy(backup, p.path);
            saved = false;
            continue;
        }
        p.file->state = FileState::Loaded;
    }
    return saved;
}

void SaveLoadService::MoveAside(const std::string& path) {
    const std::string target = path + AsideSuffix();
    if (const engine::FileStatus moved = files_.Move(path, target); !moved) {
        engine::Console::LogError(
            fmt::format("Could not move the unreadable {} aside: {}", path, moved.message));
    } else {
        engine::Console::LogWarning(fmt::format("Moved the unreadable {} to {}", path, target));
    }
}

std::string SaveLoadService::AsideSuffix() const {
    using namespace std::chrono;
    const engine::UtcSeconds now = engine::UtcNowSeconds(clock_);
    const sys_days day = floor<days>(now);
    const year_month_day ymd(day);
    const hh_mm_ss<seconds> time(now - day);
    return fmt::format(".unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace game
