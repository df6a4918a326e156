/*
 * Times saving and loading a large late-game state, and sets the save against a lower bound that
 * only encrypts and writes. A fixture template builds the save service over disk files or memory
 * files, fills the service's storages with fixed data and saves once, so each benchmark starts
 * from the same content with its files already written. The main and event storages are static in
 * the service and thus shared by all fixtures, which is why the fixture resets them both when it
 * is built and when it is destroyed. Fixtures must therefore live one after another, not side by
 * side.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <type_traits>

#include "engine/core/Console.h"
#include "engine/core/WallClock.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/data/JsonRecord.h"
#include "engine/io/LocalFileService.h"
#include "engine/io/MemoryFileService.h"
#include "infrastructure/save/SaveLoadService.h"

namespace {

using namespace game;

game::SaveCipherSettings BenchSettings() {
    game::SaveCipherSettings s;
    s.Key = "K2t7FhYopxWrsxKJz0AAEA==";
    s.IV = "AAECAwQFBgcICQoLDA0ODw==";
    return s;
}

// Expects a freshly reset storage: the lists are appended to, so a second call on the same one
// would leave 80 upgrades instead of 40. `enemies` sets how many keyed enemy entries are made; the
// rest has the same size on each call.
void FillWorld(LocalStorage& storage, int enemies) {
    storage.MoneyData.Money = 9.87654321e15;
    for (const WorkshopType type : engine::EnumValues<WorkshopType>()) {
        if (type == WorkshopType::None)
            continue;
        // Spreads the levels over 50 to 56 so that the entries differ: a type whose value is 9
        // gets 50 + 2 = 52.
        storage.WorkshopData.WorkshopsLevels[type] = 50 + static_cast<int>(type) % 7;
        storage.UpgradeData.ProductionTime[type] = 0.35f;
        storage.UpgradeData.Profit[type] = 12.75f;
    }
    for (int i = 0; i < 40; ++i)
        storage.UpgradeData.Upgrades.push_back(i);
    for (int i = 0; i < enemies; ++i)
        storage.OtherData.Enemies["Battle_Location_3 " + std::to_string(i)] = {1234.5 * i, i == 0,
                                                                               i % 2 == 0};
    storage.OtherData.FavoriteProductPersistentData.Time = "2024-03-30 21:00:00Z";
    for (int i = 0; i < 12; ++i)
        storage.EventData.KilledEnemies.push_back({0, i % 5 == 0, false});
    storage.EventData.Time = "2024-04-05 12:00:00Z";
    // resize gives the value only to elements it adds, so all ten hold it only if the list was
    // empty before.
    storage.TaskData.SubTaskPersistentDatas.resize(10, {3, SubtaskState::Reward});
}

// Every workshop built, every wardrobe item and arena item owned, every skill bought.
void FillLateGame(GeneralData& general) {
    general.FirstLaunch = false;
    general.Crystal = 125000;
    general.Ingots = 4200;
    general.LastDate = "2024-03-30 21:15:07Z";
    for (const TutorialType step : engine::EnumValues<TutorialType>())
        general.CompleteGuideSteps.push_back(step);
    for (int i = 0; i < 10; ++i)
        general.ItemsReward.emplace_back(ChestType::Big_Box,
                                         std::vector<ItemType>{ItemType::King_Crown, ItemType::Lyra});
    for (const SkillType skill : engine::EnumValues<SkillType>())
        general.Skills[skill] = {10, 27.5f};
    for (const MoneyBoostType boost : engine::EnumValues<MoneyBoostType>())
        general.MoneyMultipliers[boost] = {2, std::string("2024-03-30 21:35:07Z")};
    const ItemContainer slots[] = {ItemContainer::Head, ItemContainer::Body, ItemContainer::Hand};
    // Counts on through both item loops below, dealing items to the three slots in turn whatever
    // the item is. If the first loop places 7 items, the second starts at 7 % 3 = 1, the body
    // slot.
    int n = 0;
    for (const ItemType item : engine::EnumValues<ItemType>()) {
        if (item == ItemType::None)
            continue;
        ItemProgressData data;
        data.ItemType = item;
        data.Level = 12;
        data.Progress = 1834.25f;
        general.OpenedItems[slots[n++ % 3]].push_back(data);
    }
    for (const EquipmentType item : engine::EnumValues<EquipmentType>()) {
        if (item == EquipmentType::None)
            continue;
        MetaItemProgressData data;
        data.ItemType = item;
        data.RarityType = RarityType::Legendary;
        data.Level = 9;
        data.Progress = 412.5f;
        general.MetaData.MetaOpenedItems[slots[n++ % 3]].push_back(data);
    }
    for (const MetaSkillType skill : engine::EnumValues<MetaSkillType>())
        general.MetaData.Skills[skill] = {15, 42.25f};
    for (const MetaBossType boss : engine::EnumValues<MetaBossType>())
        general.MetaData.MetaBossPersistentData[boss] = {true, 1, 2, 12};
    for (int day = 0; day < 7; ++day)
        general.LeaderboardData.tasksInfo.push_back({day, day % 3, 40, SubtaskState::Complete});
    general.NonConsumables = {PurchaseID::Pemanent_Boost, PurchaseID::No_ADS_Offer};
    // assign replaces whatever the list held, so there are exactly seven states, unlike the lists
    // above that grow by push_back.
    general.DailyRewardPersistentData.States.assign(7, SubtaskState::Complete);
}

// Owns a scratch directory on disk for as long as it lives. The name depends on the process id
// alone, so two processes do not collide, but a second object in the same process would empty the
// first one's folder.
class SaveFolder {
public:
    SaveFolder()
        : path_(std::filesystem::temp_directory_path() / ("anvil-bench-save-" + std::to_string(::getpid()))) {
        // An earlier process with the same id may have ended without running the destructor, so
        // leftovers are cleared before the folder is made.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

template <typename Files>
struct LateGameOn {
    // MakeFiles runs while the object is still being built and may read only `folder`, the one
    // member constructed by then. The service then gets the files, the clock and the random bytes,
    // all of which are declared before it.
    LateGameOn() : files(MakeFiles()), service(files, clock, bytes, BenchSettings()) {
        engine::Console::SetEcho(false);
        SaveLoadService::ResetStorage();
        // Loads from a store with no save in it yet; the filling comes after, and the Save at the
        // end puts the filled state into the files that BM_LoadLateGame reads.
        service.Load();
        FillWorld(SaveLoadService::MainStorage(), 30);
        FillWorld(SaveLoadService::EventStorage(), 10);
        FillLateGame(service.SharedGeneralData());
        service.Save();
    }
    // The storages outlive this object because they are static; without the reset the next fixture
    // or benchmark would find this one's data.
    ~LateGameOn() { SaveLoadService::ResetStorage(); }

    Files MakeFiles() {
        // Chosen at compile time, because only the disk service takes a path. Both branches return
        // a temporary that becomes `files` directly, so the file service need not be movable.
        if constexpr (std::is_same_v<Files, engine::LocalFileService>) {
            return Files(folder.Path());
        } else {
            return Files();
        }
    }

    // The declaration order matters: the folder must exist before `files` is made from its path,
    // and since destruction runs backwards it is deleted only after the service and the files are
    // gone. It is created for memory files too, where it stays unused.
    SaveFolder folder;
    Files files;
    engine::SystemWallClock clock;
    engine::SecureRandomBytes bytes;
    SaveLoadService service;
};

using LateGame = LateGameOn<engine::LocalFileService>;

void BM_SaveLateGame(benchmark::State& state) {
    LateGame game;
    size_t bytes = 0;
    for (auto _ : state) {
        if (!game.service.Save())
            state.SkipWithError("save failed");
    }
    // Read back after the timed loop, so the size of the three saved files is reported without
    // adding to the measured time.
    for (const char* name : {"MainStorage.so", "EventStorage.so", "GeneralData.so"})
        bytes += game.files.Read(name).text.size();
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMicrosecond);

// The floor Save is held to: encrypting the same three texts and writing them straight to disk.
void BM_EncryptAndWriteDirectly(benchmark::State& state) {
    LateGame game;
    // The JSON is produced once, before the loop, so the timed part holds encryption and writing
    // but no serialization.
    const std::string texts[] = {engine::WriteJson(SaveLoadService::EventStorage()),
                                 engine::WriteJson(SaveLoadService::MainStorage()),
                                 engine::WriteJson(game.service.SharedGeneralData())};
    // Paired with `texts` by index. The prefix keeps these writes away from the files the fixture
    // saved under the plain names.
    const char* names[] = {"Direct_EventStorage.so", "Direct_MainStorage.so", "Direct_GeneralData.so"};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            auto encrypted = game.service.Cipher().Encrypt(texts[i]);
            benchmark::DoNotOptimize(game.files.Write(names[i], *encrypted));
        }
    }
}
BENCHMARK(BM_EncryptAndWriteDirectly)->Unit(benchmark::kMicrosecond);

void BM_LoadLateGame(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        game.service.Load();
        // Uses a loaded value so that the compiler cannot treat the result of the load as
        // unneeded.
        benchmark::DoNotOptimize(SaveLoadService::Storage().MoneyData.Money);
    }
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMicrosecond);

// The same two on memory files: what is left without the disk's flushes.
void BM_SaveLateGameToMemory(benchmark::State& state) {
    LateGameOn<engine::MemoryFileService> game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.service.Save());
}
BENCHMARK(BM_SaveLateGameToMemory)->Unit(benchmark::kMicrosecond);

void BM_EncryptAndWriteDirectlyToMemory(benchmark::State& state) {
    LateGameOn<engine::MemoryFileService> game;
    // Serialized outside the loop as in the disk version, so the two differ only in the file
    // service.
    const std::string texts[] = {engine::WriteJson(SaveLoadService::EventStorage()),
                                 engine::WriteJson(SaveLoadService::MainStorage()),
                                 engine::WriteJson(game.service.SharedGeneralData())};
    const char* names[] = {"Direct_EventStorage.so", "Direct_MainStorage.so", "Direct_GeneralData.so"};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i)
            benchmark::DoNotOptimize(game.files.Write(names[i], *game.service.Cipher().Encrypt(texts[i])));
    }
}
BENCHMARK(BM_EncryptAndWriteDirectlyToMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
