/*
 * Checks how the save service writes, commits, recovers and migrates the main storage, the event
 * storage and the general data they share. A save writes the new files, then a journal, then
 * renames each file into place; a load falls back from a file to its backup and then to defaults.
 * The storages are static, so ResetProcess comes before a new service wherever a test plays a
 * restart over the same files. The recorded files log each change and can refuse writes, reads or
 * renames, which is how broken saves are staged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "SaveTestSupport.h"
#include "engine/data/JsonRecord.h"
#include "infrastructure/save/AESUtils.h"
#include "support/LogCapture.h"

namespace {

using namespace game;
using savetest::SaveFixture;

// Added to the name of a file that could not be loaded. A second file set aside under the same
// name gets "-2" after it.
const std::string kAside = ".unreadable-20240330-210000";

// Throws on text that is not JSON, which fails the test. Parsed objects compare without regard to
// the order of their members.
nlohmann::json Plain(const std::string& text) {
    return nlohmann::json::parse(text);
}

class SaveLoad : public SaveFixture {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the empty string goes on to the caller, where Plain would throw on it.
    std::string Decrypted(const SaveLoadService& service, const std::string& name) {
        auto plain = service.Cipher().Decrypt(files.Text(name));
        EXPECT_TRUE(plain.has_value()) << name;
        return plain.value_or(std::string());
    }
};

TEST_F(SaveLoad, NewInstallStartsFromDefaultsAndWritesAllThreeFiles) {
    SaveLoadService service = MakeService();
    // Building the service already creates the key, before any Load or Save.
    EXPECT_TRUE(files.Exists("aes.key"));
    // Storage points at the main storage only once Load has run.
    EXPECT_NE(&SaveLoadService::Storage(), &SaveLoadService::MainStorage());
    service.Load();
    EXPECT_EQ(&SaveLoadService::Storage(), &SaveLoadService::MainStorage());
    EXPECT_EQ(SaveLoadService::MainStorage().Version, 1);
    // Both storages refer to one shared record, so a change made through either is seen by the
    // other.
    EXPECT_EQ(&*SaveLoadService::MainStorage().GeneralData, &service.SharedGeneralData());
    EXPECT_EQ(&*SaveLoadService::EventStorage().GeneralData, &service.SharedGeneralData());
    EXPECT_EQ(SaveLoadService::Storage().MoneyData.Money, 10);

    // Drops what was logged before, such as the key, so the list below is the save alone.
    files.log.clear();
    ASSERT_TRUE(service.Save());
    // Every new file and then the journal are complete before the first saved one is replaced, then
    // event, main, shared.
    const std::vector<std::string> first{"write EventStorage.so.new",
                                         "write MainStorage.so.new",
                                         "write GeneralData.so.new",
                                         "write SaveCommit.journal",
                                         "move EventStorage.so.new -> EventStorage.so",
                                         "move MainStorage.so.new -> MainStorage.so",
                                         "move GeneralData.so.new -> GeneralData.so"};
    EXPECT_EQ(files.log, first);
    // The file is not plain JSON; it has to go through the cipher first.
    EXPECT_NE(files.Text("MainStorage.so").front(), '{');
    // The three containers are written even while they are empty.
    EXPECT_EQ(Plain(Decrypted(service, "GeneralData.so"))["OpenedItems"].dump(),
              R"({"Body":[],"Hand":[],"Head":[]})");

    files.log.clear();
    ASSERT_TRUE(service.Save());
    // Entries 0 to 3 are the three new files and the journal. From 4 on each record takes two
    // moves, the old file to its backup and the new one into place.
    EXPECT_EQ(files.log[4], "move EventStorage.so -> EventStorage.so.bak");
    EXPECT_EQ(files.log[5], "move EventStorage.so.new -> EventStorage.so");
    // 4 writes and 3 times 2 moves. The first save had 7 entries because there was nothing yet to
    // back up.
    EXPECT_EQ(files.log.size(), 10u);
    // A finished save leaves no trace of how it was made: the journal is gone and no new file is
    // left over.
    for (const auto& [name, text] : files.Files()) {
        EXPECT_EQ(name.find(".new"), std::string::npos) << name;
        EXPECT_NE(name, "SaveCommit.journal");
    }
}

// A populated tree written by one process reads back the same in the next.
TEST_F(SaveLoad, PopulatedTreeSurvivesARestart) {
    std::string mainJson, generalJson;
    {
        SaveLoadService service = MakeService();
        service.Load();
        LocalStorage& main = SaveLoadService::MainStorage();
        // The sum is not exactly 0.3, so it comes back equal only if the number is written with
        // all its digits.
        main.MoneyData.Money = 0.1 + 0.2;
        main.WorkshopData.WorkshopsLevels[WorkshopType::Knight_Chainmail] = 3;
        // A number below the normal range of a double; it must not turn into zero on the way.
        main.OtherData.Enemies["Battle_Location_1 2"] = {1e-310, true, false};
        SaveLoadService::EventStorage().EventData.Time = "2024-04-05 12:00:00Z";
        GeneralData& general = service.SharedGeneralData();
        general.FirstLaunch = false;
        general.Crystal = 42;
        // Just two steps on a save that is past its first launch. A migration from version 0 would
        // add all the others, which the count at the end would show.
        general.CompleteGuideSteps = {TutorialType::Start, TutorialType::ShowMetaStarterPackPopup};
        general.MetaData.Skills[MetaSkillType::Free_Ingot] = {2, 7.5f};
        ASSERT_TRUE(service.Save());
        mainJson = engine::WriteJson(main);
        generalJson = engine::WriteJson(general);
        const std::string written = Decrypted(service, "MainStorage.so");
        // An enum used as a map key is written by name, while an enum used as a value, as in the
        // next check, is written as its number.
        EXPECT_NE(written.find(R"("Knight_Chainmail":3)"), std::string::npos);
        EXPECT_NE(written.find(R"("CurrentLocation":12)"), std::string::npos);
    }
    // Clears the static state; otherwise the values checked below could be left over in memory
    // rather than read from the files.
    ResetProcess();
    SaveLoadService service = MakeService();
    // The key has to come from the file of the first run: a new one could not decrypt what that
    // run wrote.
    EXPECT_EQ(service.KeyState(), AESUtils::KeyState::Loaded);
    service.Load();
    EXPECT_EQ(engine::WriteJson(SaveLoadService::MainStorage()), mainJson);
    EXPECT_EQ(engine::WriteJson(service.SharedGeneralData()), generalJson);
    EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, 0.1 + 0.2);
    EXPECT_EQ(*SaveLoadService::EventStorage().EventData.Time, "2024-04-05 12:00:00Z");
    // Version 1 files are not migrated again.
    EXPECT_EQ(service.SharedGeneralData().CompleteGuideSteps.size(), 2u);
}

// The golden files list every member by hand, so a misspelt name shows even when the code
// writes and reads it the same wrong way.
TEST_F(SaveLoad, GoldenSaveReadsAndWritesBack) {
    const std::string goldenMain = savetest::GoldenText("MainStorage.json");
    const std::string goldenGeneral = savetest::GoldenText("GeneralData.json");
    // Both golden files are stored as plain JSON, which Load accepts as well as encrypted text.
    files.Write("MainStorage.so", goldenMain);
    files.Write("GeneralData.so", goldenGeneral);
    SaveLoadService service = MakeService();
    testsupport::LogCapture log;
    service.Load();
    // A member that failed to load would show here as a warning or an error.
    EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0u);

    const LocalStorage& main = SaveLoadService::MainStorage();
    const GeneralData& general = service.SharedGeneralData();
    EXPECT_EQ(main.MoneyData.Money, 98765432.125);
    EXPECT_EQ(*main.WorkshopData.WorkshopsLevels.Find(WorkshopType::Jaguar_Armor), 2);
    EXPECT_EQ(main.OtherData.FavoriteProductPersistentData.WorkshopType, WorkshopType::Crossbow);
    EXPECT_EQ(main.OtherData.ProgressValue, 0.1 + 0.2);
    EXPECT_EQ(main.TaskData.SubTaskPersistentDatas[0].State, SubtaskState::Complete);
    // The shared record comes from its own file, never from the copy in the storage.
    EXPECT_EQ(general.Crystal, 1250);
    EXPECT_FALSE(general.FirstLaunch);
    EXPECT_EQ(general.CurrentLocation, LocationType::Middle_Ages);
    EXPECT_EQ(general.ItemsReward[0].Items().back(), ItemType::Hephaestus_Hammer);
    EXPECT_EQ(general.OpenedItems.Find(ItemContainer::Head)->at(0).Progress, 125.5f);
    EXPECT_TRUE(general.OpenedItems.Find(ItemContainer::Head)->at(0).Equppied);
    EXPECT_EQ(general.MetaData.MetaOpenedItems.Find(ItemContainer::Hand)->at(0).ItemType,
              EquipmentType::Light_Knight_Hammer);
    // An optional time without a value has to stay without one and not become some default time.
    EXPECT_FALSE(general.MoneyMultipliers.Find(MoneyBoostType::X5_Porfit_Boost)->Time.has_value());
    EXPECT_EQ(general.MetaData.MetaBossPersistentData.Find(MetaBossType::Spider_King)->TicketCountADS, 0);
    EXPECT_EQ(general.LeaderboardData.score, 123456.789);
    EXPECT_EQ(general.UserData.metaItemsData[1].index, 59);

    ASSERT_TRUE(service.Save());
    nlohmann::json writtenMain = Plain(Decrypted(service, "MainStorage.so"));
    const nlohmann::json writtenGeneral = Plain(Decrypted(service, "GeneralData.so"));
    nlohmann::json expectedMain = Plain(goldenMain);
    const nlohmann::json expectedGeneral = Plain(goldenGeneral);
    // Compares the whole tree, so a member lost, added or misspelt on the way out fails.
    EXPECT_EQ(writtenGeneral, expectedGeneral) << writtenGeneral.dump(1);
    // The main file carries a copy of the shared record, written from the live one. It is checked
    // against the shared golden file and then erased from both sides, so the rest can be compared
    // by itself.
    EXPECT_EQ(writtenMain["GeneralData"], expectedGeneral);
    writtenMain.erase("GeneralData");
    expectedMain.erase("GeneralData");
    EXPECT_EQ(writtenMain, expectedMain) << writtenMain.dump(1);
}

// What happens to one storage file that cannot be used as it is.
struct FallbackCase {
    const char* name;
    // "good" for the saved record with gold 555; "bad" for a file that cannot load.
    std::optional<std::string> primary;
    // No value means that there is no file at all, unlike "empty", which writes a file without any
    // bytes.
    std::optional<std::string> backup;
    double expectedMoney;
    // Whether Load renames the file with the aside suffix. A missing file has nothing to set
    // aside, so only_a_backup expects false.
    bool primaryMovedAside;
    bool backupMovedAside;
};

class SaveLoadFallback : public SaveLoad, public ::testing::WithParamInterface<FallbackCase> {};

// The cast to int keeps the text short: 555 and not 555.000000. Any fraction would be dropped.
std::string GoldText(double money) {
    return R"({"MoneyData":{"Money":)" + std::to_string(static_cast<int>(money)) + "}}";
}

TEST_P(SaveLoadFallback, FallsBackToTheBackupThenToDefaults) {
    const FallbackCase& c = GetParam();
    // Made before the files are written, since its cipher encrypts their contents. Load comes
    // later and sees what the case has put there.
    SaveLoadService service = MakeService();

    // Another install's key: decrypts nothing here.
    engine::MemoryFileService otherFiles;
    // Another seed gives another key, so text encrypted with it is well formed but of no use to
    // the service.
    engine::SeededRandomBytes otherBytes(99);
    AESUtils other(otherFiles, otherBytes, savetest::TestSettings(), clock);
    other.LoadOrCreateKey();

    const std::string good = *service.Cipher().Encrypt(GoldText(555));
    const std::string backup = *service.Cipher().Encrypt(GoldText(111));
    // The padding of spaces makes the text long enough to be cut and still leave a good piece of
    // it. Uncut it would load as 777, a value that no case expects.
    const std::string full = *service.Cipher().Encrypt(GoldText(777) + std::string(200, ' '));
    const auto content = [&](const std::string& kind) -> std::string {
        if (kind == "good")
            return good;
        if (kind == "backup")
            return backup;
        if (kind == "plain")
            return GoldText(555);
        if (kind == "empty")
            return "";
        if (kind == "wrong key")
            return *other.Encrypt(GoldText(555));
        if (kind == "truncated")
            return full.substr(0, full.size() / 2);
        if (kind == "cut at a block")
            return full.substr(0, 44);
        if (kind == "wrong type")
            return R"({"MoneyData":{"Money":"lots"}})";
        // Any other kind is itself the file's text, as with the cut-off JSON of not_json.
        return kind;
    };
    if (c.primary) {
        files.Write("MainStorage.so", content(*c.primary));
    }
    if (c.backup) {
        files.Write("MainStorage.so.bak", content(*c.backup));
    }
    // Taken before Load, which may move either file away.
    const std::string backupBefore = files.Text("MainStorage.so.bak");
    const std::string primaryBefore = files.Text("MainStorage.so");

    service.Load();
    EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, c.expectedMoney);
    // A broken file is renamed with its bytes unchanged, not deleted.
    EXPECT_EQ(files.Exists("MainStorage.so" + kAside), c.primaryMovedAside);
    if (c.primaryMovedAside) {
        EXPECT_EQ(files.Text("MainStorage.so" + kAside), primaryBefore);
    }
    EXPECT_EQ(files.Exists("MainStorage.so.bak" + kAside), c.backupMovedAside);

    ASSERT_TRUE(service.Save());
    // A backup is only ever made of a file that loaded.
    if (c.primaryMovedAside && !c.backupMovedAside) {
        // With the main file broken there was nothing good to back up, so the backup that was just
        // read must survive the save. In bad_without_backup this compares two missing files: none
        // may have been made.
        EXPECT_EQ(files.Text("MainStorage.so.bak"), backupBefore);
    }
    if (!c.primaryMovedAside && c.primary) {
        // A file that loaded becomes the backup, byte for byte, when the save replaces it.
        EXPECT_EQ(files.Text("MainStorage.so.bak"), primaryBefore);
    }
    // Whatever was recovered, the save writes it as a main file that can be read again.
    EXPECT_EQ(Plain(*service.Cipher().Decrypt(files.Text("MainStorage.so")))["MoneyData"]["Money"],
              c.expectedMoney);
}

// The amount tells where the record came from: 555 is the file, 111 the backup and 10 the default.
// The backup is read whether the file is broken or missing; defaults are used once neither can be
// loaded.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveLoadFallback,
    ::testing::Values(FallbackCase{"encrypted", "good", "backup", 555, false, false},
                      FallbackCase{"plain_json", "plain", "backup", 555, false, false},
                      FallbackCase{"empty", "empty", "backup", 111, true, false},
                      FallbackCase{"wrong_key", "wrong key", "backup", 111, true, false},
                      FallbackCase{"truncated", "truncated", "backup", 111, true, false},
                      FallbackCase{"cut_at_a_block", "cut at a block", "backup", 111, true, false},
                      FallbackCase{"wrong_type", "wrong type", "backup", 111, true, false},
                      FallbackCase{"not_json", "{\"MoneyData\":", "backup", 111, true, false},
                      FallbackCase{"bad_backup_too", "empty", "wrong type", 10, true, true},
                      FallbackCase{"only_a_backup", std::nullopt, "backup", 111, false, false},
                      FallbackCase{"bad_without_backup", "truncated", std::nullopt, 10, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SaveLoad, UnreadableFileIsLoggedAsAnError) {
    files.Write("GeneralData.so", "garbage");
    SaveLoadService service = MakeService();
    testsupport::LogCapture log;
    service.Load();
    EXPECT_TRUE(log.Contains("GeneralData.so cannot be read"));
    // An error and not a warning, because no backup could take the file's place and the record
    // starts anew.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(service.SharedGeneralData().Crystal, 0);
}

TEST_F(SaveLoad, MissingSharedFileLeavesDefaultsAndIgnoresTheCopy) {
    // The copy inside the main file holds 999, a value that must not reach the shared record.
    files.Write("MainStorage.so", R"({"MoneyData":{"Money":50},"GeneralData":{"Crystal":999}})");
    SaveLoadService service = MakeService();
    service.Load();
    EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, 50);
    EXPECT_EQ(SaveLoadService::Storage().GeneralData->Crystal, 0);
}

TEST_F(SaveLoad, MissingMetaDataGetsTheArenaDefaults) {
    // Holds no MetaData at all. The members that are present are read, while the missing section
    // gets its full defaults, with the three containers and the first boss.
    files.Write("GeneralData.so", R"({"Crystal":5,"FirstLaunch":false})");
    SaveLoadService service = MakeService();
    service.Load();
    const GeneralData& general = service.SharedGeneralData();
    EXPECT_EQ(general.Crystal, 5);
    EXPECT_EQ(general.MetaData.MetaOpenedItems.Count(), 3u);
    EXPECT_EQ(general.MetaData.CurrentBoss, MetaBossType::Spider_King);
    EXPECT_TRUE(general.MetaData.MetaBossPersistentData.Empty());
    EXPECT_EQ(general.LeaderboardData.division, 1);
}

TEST_F(SaveLoad, FailedWriteKeepsTheSavedFiles) {
    SaveLoadService service = MakeService();
    service.Load();
    ASSERT_TRUE(service.Save());
    // A copy of every file and its text, to compare with after the failure.
    const auto before = files.Files();
    SaveLoadService::MainStorage().MoneyData.Money = 5000;

    testsupport::LogCapture log;
    // The last of the three new files to be written, so the failure comes after the other two are
    // already there.
    files.FailWritesTo("GeneralData.so.new");
    EXPECT_FALSE(service.Save());
    EXPECT_GE(log.Count(engine::LogType::Error), 1u);
    // Equal in names and texts: the two new files already written have been removed again, and no
    // journal was left to commit them.
    EXPECT_EQ(files.Files(), before);
}

// A save cut off after it was complete is finished before anything else is written: by the next
// save of this process, or by the next start, which meanwhile reads the save where it waits.
TEST_F(SaveLoad, ASaveCutOffByAFailedRenameIsFinishedByTheNextSaveOrStart) {
    SaveLoadService service = MakeService();
    service.Load();
    ASSERT_TRUE(service.Save());
    const std::string eventBefore = files.Text("EventStorage.so");
    SaveLoadService::MainStorage().MoneyData.Money = 5000;
    SaveLoadService::EventStorage().MoneyData.Money = 6000;
    // What a reader has to find once this save counts as complete, taken before the save is tried.
    const std::string committed = savetest::SavedRecords(service.SharedGeneralData());

    testsupport::LogCapture log;
    // Only the renames onto the main file fail. The event file is already in place by then, so the
    // save stops halfway through its renames.
    files.failMovesTo.insert("MainStorage.so");
    EXPECT_FALSE(service.Save());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // The journal stays because the save was complete before the renames began; it tells a later
    // save or start to finish the work.
    EXPECT_TRUE(files.Exists("SaveCommit.journal"));
    EXPECT_EQ(files.Text("EventStorage.so.bak"), eventBefore);
    // The main record with 5000, complete but still under its temporary name.
    const std::string waiting = files.Text("MainStorage.so.new");

    // A later save in the same process writes nothing that could join the unfinished one.
    SaveLoadService::MainStorage().MoneyData.Money = 1;
    // The save tries to finish the earlier one first, fails on the same rename and gives up before
    // writing anything of its own.
    EXPECT_FALSE(service.Save());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(files.Text("MainStorage.so.new"), waiting);
    // A copy of the files at this point, for the next process further down. The original goes on
    // with the first one.
    savetest::RecordingFiles disk;
    files.CopyTo(disk);

    files.failMovesTo.clear();
    EXPECT_TRUE(service.Save());
    EXPECT_FALSE(files.Exists("SaveCommit.journal"));
    EXPECT_EQ(Plain(Decrypted(service, "MainStorage.so"))["MoneyData"]["Money"], 1);
    // The backup holds 5000, so the earlier save was brought to its end as a save of its own
    // before the new one replaced it. Otherwise that amount would have been lost.
    EXPECT_EQ(Plain(Decrypted(service, "MainStorage.so.bak"))["MoneyData"]["Money"], 5000);

    // The next process over the unfinished save, its renames still failing, then working again.
    ResetProcess();
    // Load cannot move the main record into place either, so it has to read it from the file where
    // it waits.
    disk.failMovesTo.insert("MainStorage.so");
    SaveLoadService next(disk, clock, randomBytes, savetest::TestSettings());
    next.Load();
    EXPECT_EQ(savetest::SavedRecords(next.SharedGeneralData()), committed);
    disk.failMovesTo.clear();
    EXPECT_TRUE(next.Save());
    EXPECT_FALSE(disk.Exists("SaveCommit.journal"));
    EXPECT_FALSE(disk.Exists("MainStorage.so.new"));
    // Nothing was changed in the second process, so its save writes the 5000 it had loaded.
    EXPECT_EQ(Plain(*next.Cipher().Decrypt(disk.Text("MainStorage.so")))["MoneyData"]["Money"], 5000);
}

// A process killed after any number of a save's changes finds at its next start the save before or
// the save after, all three records together, and saves again from there.
TEST_F(SaveLoad, AKillAtAnyStepLeavesTheSaveBeforeOrTheSaveAfter) {
    // An install without earlier files has no backups to make, so its save takes fewer changes
    // than a later one and breaks off at other places.
    for (const bool firstSave : {true, false}) {
        SCOPED_TRACE(firstSave ? "the first save of an install" : "a save over an earlier one");
        savetest::RecordingFiles start;
        {
            // Also creates the key in the starting files. Each copy made from them then shares it,
            // and a later process can decrypt what an earlier one wrote.
            SaveLoadService service(start, clock, randomBytes, savetest::TestSettings());
            service.Load();
            if (!firstSave) {
                SaveLoadService::MainStorage().MoneyData.Money = 300;
                SaveLoadService::MainStorage().WorkshopData.WorkshopsLevels[WorkshopType::Axe] = 4;
                service.SharedGeneralData().Crystal = 5;
                ASSERT_TRUE(service.Save());
            }
        }
        bool finished = false;
        // Allows one more change on each round, until a round in which the whole save gets
        // through.
        for (int changes = 0; !finished; ++changes) {
            SCOPED_TRACE("killed after " + std::to_string(changes) + " changes");
            // Ends the loop with a failure if a save never gets through, instead of running on.
            ASSERT_LT(changes, 40);
            ResetProcess();
            savetest::RecordingFiles disk;
            // Each round starts from the same files, so nothing of an earlier kill is carried
            // over.
            start.CopyTo(disk);
            std::string before, after;
            {
                SaveLoadService service(disk, clock, randomBytes, savetest::TestSettings());
                service.Load();
                before = savetest::SavedRecords(service.SharedGeneralData());
                // A won level changes all three records.
                GeneralData& general = service.SharedGeneralData();
                SaveLoadService::ClearMainStorage();
                SaveLoadService::MainStorage().AnalyticsData.LvlNum += 1;
                SaveLoadService::EventStorage().MoneyData.Money = 70;
                general.CurrentLevel = LevelType::Location_2;
                general.Crystal += 3;
                after = savetest::SavedRecords(general);
                // From here on the given number of changes succeeds and the rest are refused, as
                // if the process had died at that point.
                disk.StopAfter(changes);
                const bool saved = service.Save();
                // No refusal means the limit was high enough for the whole save, and this is the
                // last round.
                finished = disk.refused == 0;
                EXPECT_EQ(saved, finished);
            }
            ResetProcess();
            // A new set of files holding what the killed process left behind, without its limit on
            // changes.
            savetest::RecordingFiles next;
            disk.CopyTo(next);
            SaveLoadService service(next, clock, randomBytes, savetest::TestSettings());
            service.Load();
            const std::string found = savetest::SavedRecords(service.SharedGeneralData());
            // A mix of old and new records would match neither text.
            EXPECT_TRUE(found == before || found == after) << found;
            if (changes == 0) {
                EXPECT_EQ(found, before);
            }
            if (finished) {
                EXPECT_EQ(found, after);
            }
            // The recovered state has to be good enough to save from, and this save must clear
            // away what the broken one left.
            ASSERT_TRUE(service.Save());
            for (const auto& [name, text] : next.Files()) {
                EXPECT_EQ(name.find(".new"), std::string::npos) << name;
                // No half-written file may have been taken for a real one and set aside as broken.
                EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
                EXPECT_NE(name, "SaveCommit.journal");
            }
        }
    }
}

// The journal is written only once the new files are complete: that it is there is the commit,
// whatever it holds.
TEST_F(SaveLoad, AnUnreadableJournalStillFinishesTheSave) {
    {
        SaveLoadService service = MakeService();
        service.Load();
        ASSERT_TRUE(service.Save());
        SaveLoadService::MainStorage().MoneyData.Money = 777;
        // Four changes are the three new files and the journal; the first rename is already
        // refused.
        files.StopAfter(4);
        EXPECT_FALSE(service.Save());
    }
    // Lifts the limit, so the changes made by the test and by the next process go through again.
    files.Revive();
    ASSERT_TRUE(files.Exists("SaveCommit.journal"));
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end.
    files.Write("SaveCommit.journal", std::string("\xff\x00\x13", 3));
    files.FailReadsOf("SaveCommit.journal");
    ResetProcess();
    SaveLoadService service = MakeService();
    service.Load();
    EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, 777);
    // Load alone finishes the save and removes the journal; no further Save is needed.
    EXPECT_FALSE(files.Exists("SaveCommit.journal"));
    EXPECT_FALSE(files.Exists("MainStorage.so.new"));
}

// The same file broken at two starts within one second: both broken texts are kept.
TEST_F(SaveLoad, BrokenFilesKeptAsideInOneSecondNeverReplaceEachOther) {
    // Each round is a start of its own. The first leaves its file under the aside name, so the
    // second finds that name taken.
    for (const char* text : {"first", "second"}) {
        ResetProcess();
        files.Write("MainStorage.so", text);
        SaveLoadService service = MakeService();
        service.Load();
    }
    EXPECT_EQ(files.Text("MainStorage.so" + kAside), "first");
    EXPECT_EQ(files.Text("MainStorage.so" + kAside + "-2"), "second");
}

// One of the three files as the broken-file cases see it: a record with one number, and the number
// as loaded.
struct SavedFileCase {
    // Plain function pointers are enough here, since the lambdas in the table capture nothing.
    const char* name;
    std::string (*record)(const std::string& number);
    double (*loaded)(SaveLoadService& service);
    // The number that is loaded when neither the file nor its backup can be used.
    double defaults;
};

// In the event and general records the number follows another member, so reading has already begun
// to fill the record when it meets the bad value.
const SavedFileCase kSavedFiles[] = {
    {"MainStorage", [](const std::string& n) { return R"({"MoneyData":{"Money":)" + n + "}}"; },
     [](SaveLoadService&) { return SaveLoadService::MainStorage().MoneyData.Money; }, 10},
    {"EventStorage",
     [](const std::string& n) { return R"({"OtherData":{},"MoneyData":{"Money":)" + n + "}}"; },
     [](SaveLoadService&) { return SaveLoadService::EventStorage().MoneyData.Money; }, 10},
    {"GeneralData", [](const std::string& n) { return R"({"MetaData":{"WinCount":2},"Crystal":)" + n + "}"; },
     [](SaveLoadService& s) { return static_cast<double>(s.SharedGeneralData().Crystal); }, 0},
};

// Takes the cipher and the file, because most of the broken texts are a real record encrypted with
// the service's own key.
struct BrokenTextCase {
    const char* name;
    std::string (*text)(const AESUtils& cipher, const SavedFileCase& file);
};

// 1e400 is a well-formed JSON number but too large for a double, whose limit is about 1.8e308. The
// quotes inside "lots" belong to the value, which makes it a JSON string where a number is wanted.
const BrokenTextCase kBrokenTexts[] = {
    {"out_of_range", [](const AESUtils& c, const SavedFileCase& f) { return *c.Encrypt(f.record("1e400")); }},
    {"wrong_type",
     [](const AESUtils& c, const SavedFileCase& f) { return *c.Encrypt(f.record(R"("lots")")); }},
    {"truncated",
     [](const AESUtils& c, const SavedFileCase& f) {
         const std::string full = *c.Encrypt(f.record("555"));
         return full.substr(0, full.size() / 2);
     }},
    {"empty", [](const AESUtils&, const SavedFileCase&) { return std::string(); }},
    {"binary",
     [](const AESUtils&, const SavedFileCase&) {
         // Split after the first byte because E is a hex digit and would be read as part of the
         // escape. The length of 9 keeps the zero byte and what follows it.
         return std::string(
             "\x7f"
             "ELF\x02\x01\x00\xff\xfe",
             9);
     }},
};

class SaveLoadBrokenFile : public SaveLoad,
                           public ::testing::WithParamInterface<std::tuple<SavedFileCase, BrokenTextCase>> {
protected:
    const SavedFileCase& File() const { return std::get<0>(GetParam()); }
    std::string Path() const { return std::string(File().name) + ".so"; }
    // Needs the service for its key, so the tests make the service before they write the file.
    std::string Broken(const SaveLoadService& service) const {
        return std::get<1>(GetParam()).text(service.Cipher(), File());
    }
};

TEST_P(SaveLoadBrokenFile, IsKeptAsideAndItsBackupIsRead) {
    SaveLoadService service = MakeService();
    const std::string broken = Broken(service);
    files.Write(Path(), broken);
    // A good backup with a number different from each record's default, so it is clear which of
    // them was used.
    files.Write(Path() + ".bak", *service.Cipher().Encrypt(File().record("111")));

    testsupport::LogCapture log;
    service.Load();
    EXPECT_EQ(File().loaded(service), 111);
    // Load moves the broken file away and writes nothing in its place; the next save makes a new
    // one.
    EXPECT_FALSE(files.Exists(Path()));
    ASSERT_TRUE(files.Exists(Path() + kAside));
    EXPECT_EQ(files.Text(Path() + kAside), broken);
    // One line for what became of the file, one for where it was kept.
    EXPECT_TRUE(log.Contains(Path() + " cannot be read"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    // The backup saved the data, so nothing here counts as an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_P(SaveLoadBrokenFile, WithABrokenBackupStartsAnewAndTheNextSavesKeepBoth) {
    SaveLoadService service = MakeService();
    const std::string broken = Broken(service);
    files.Write(Path(), broken);
    // The same broken text in both places, so neither can be loaded.
    files.Write(Path() + ".bak", broken);

    testsupport::LogCapture log;
    service.Load();
    EXPECT_EQ(File().loaded(service), File().defaults);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // One warning for each of the two files set aside; the error is for the record that had to
    // start from defaults.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);

    ASSERT_TRUE(service.Save());
    // The first save puts a new file in place and the second turns that one into the backup. Both
    // names are then in use again, and the files set aside must have survived it.
    ASSERT_TRUE(service.Save());
    for (const std::string& aside : {Path() + kAside, Path() + ".bak" + kAside}) {
        ASSERT_TRUE(files.Exists(aside)) << aside;
        EXPECT_EQ(files.Text(aside), broken) << aside;
    }
    EXPECT_TRUE(Plain(Decrypted(service, Path())).is_object());
}

// Three files with five kinds of broken text each, 15 cases for each of the two tests, named like
// MainStorage_empty.
INSTANTIATE_TEST_SUITE_P(Cases, SaveLoadBrokenFile,
                         ::testing::Combine(::testing::ValuesIn(kSavedFiles),
                                            ::testing::ValuesIn(kBrokenTexts)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name;
                         });

struct MigrationCase {
    const char* name;
    const char* general;
    // A piece of JSON placed after the money section, with its own leading comma. Empty means that
    // the file has no Version, which counts as version 0.
    const char* mainVersion;
    std::vector<TutorialType> expected;
    // The event storage file, when there is one.
    const char* event = nullptr;
};

// Keeps the given steps first and in their order, then adds the missing ones in the order of the
// enum, none of them twice. This is the order the migration has to produce.
std::vector<TutorialType> AllStepsAfter(std::vector<TutorialType> first) {
    for (const TutorialType t : engine::EnumValues<TutorialType>()) {
        if (std::find(first.begin(), first.end(), t) == first.end())
            first.push_back(t);
    }
    return first;
}

class SaveMigrationTest : public SaveFixture, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(SaveMigrationTest, PlayedSaveFromVersionZeroGainsEveryGuideStep) {
    const MigrationCase& c = GetParam();
    files.Write("GeneralData.so", c.general);
    // With a piece of ,"Version":1 the text becomes {"MoneyData":{"Money":20},"Version":1}.
    files.Write("MainStorage.so", std::string(R"({"MoneyData":{"Money":20})") + c.mainVersion + "}");
    if (c.event) {
        files.Write("EventStorage.so", c.event);
    }
    SaveLoadService service = MakeService();
    service.Load();
    EXPECT_EQ(service.SharedGeneralData().CompleteGuideSteps, c.expected);
    // Both storages end at version 1, whether they were migrated, already there or new.
    EXPECT_EQ(SaveLoadService::MainStorage().Version, 1);
    EXPECT_EQ(SaveLoadService::EventStorage().Version, 1);
}

// In first_launch the version still rises but the steps stay as saved, since only a played save
// gains them. In both_version_0 the two storages are both old while the steps live in the record
// they share, and they must still be added just once.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveMigrationTest,
    ::testing::Values(
        MigrationCase{"played", R"({"FirstLaunch":false,"CompleteGuideSteps":[5,0]})", "",
                      AllStepsAfter({TutorialType::ShowRenovateButtonSecond, TutorialType::Start})},
        MigrationCase{"played_version_0", R"({"FirstLaunch":false})", R"(,"Version":0)", AllStepsAfter({})},
        MigrationCase{"first_launch",
                      R"({"FirstLaunch":true,"CompleteGuideSteps":[3]})",
                      "",
                      {TutorialType::ShowUpgradeWidget}},
        MigrationCase{"both_version_0", R"({"FirstLaunch":false,"CompleteGuideSteps":[47]})", "",
                      AllStepsAfter({TutorialType::ShowMetaStarterPackPopup}), R"({"Version":0})"},
        MigrationCase{"already_version_1",
                      R"({"FirstLaunch":false,"CompleteGuideSteps":[3]})",
                      R"(,"Version":1)",
                      {TutorialType::ShowUpgradeWidget}},
        // A version older than any migration is the oldest one: one step, not two billion.
        MigrationCase{"version_int_min", R"({"FirstLaunch":false})", R"(,"Version":-2147483648)",
                      AllStepsAfter({})},
        // An event storage that no file filled is new, not a save from before versioning.
        MigrationCase{"event_storage_unreadable",
                      R"({"FirstLaunch":false,"CompleteGuideSteps":[3]})",
                      R"(,"Version":1)",
                      {TutorialType::ShowUpgradeWidget},
                      "garbage"}),
    [](const auto& param) { return std::string(param.param.name); });

// Works on the static storages directly, without a service or any file.
TEST_F(SaveLoad, ClearsReplaceTheirSections) {
    // Moves each section away from its default, so a section that was not cleared can be told from
    // one that was.
    const auto fill = [](LocalStorage& s) {
        s.MoneyData.Money = 900;
        s.WorkshopData.WorkshopsLevels[WorkshopType::Axe] = 2;
        s.UpgradeData.StaffCount = 5;
        s.OtherData.LevelIsOpen = true;
        s.AnalyticsData.LvlNum = 8;
        s.EventData.CompleteTasks = {1};
        s.TaskData.SubTaskPersistentDatas.resize(2);
        s.Version = 1;
    };
    // The part common to all three clears: money, workshops, upgrades and other data return to
    // their defaults, while the analytics and the version stay.
    const auto cleared = [](const LocalStorage& s) {
        return s.MoneyData.Money == 10 && s.WorkshopData.WorkshopsLevels.Empty() &&
               s.UpgradeData.StaffCount == 1 && !s.OtherData.LevelIsOpen && s.AnalyticsData.LvlNum == 8 &&
               s.Version == 1;
    };
    fill(SaveLoadService::MainStorage());
    SaveLoadService::ClearMainStorage();
    EXPECT_TRUE(cleared(SaveLoadService::MainStorage()));
    // Clearing the main storage empties its tasks too but keeps its event data.
    EXPECT_TRUE(SaveLoadService::MainStorage().TaskData.SubTaskPersistentDatas.empty());
    EXPECT_EQ(SaveLoadService::MainStorage().EventData.CompleteTasks.size(), 1u);

    fill(SaveLoadService::EventStorage());
    SaveLoadService::ClearEventStorage();
    EXPECT_TRUE(cleared(SaveLoadService::EventStorage()));
    // Clearing the event storage keeps both the tasks and the event data.
    EXPECT_EQ(SaveLoadService::EventStorage().TaskData.SubTaskPersistentDatas.size(), 2u);
    EXPECT_EQ(SaveLoadService::EventStorage().EventData.CompleteTasks.size(), 1u);

    // Filled again, because the clear above has already reset most of the sections.
    fill(SaveLoadService::EventStorage());
    SaveLoadService::ClearEventData();
    EXPECT_TRUE(cleared(SaveLoadService::EventStorage()));
    // This clear goes further than the one before it: the tasks and the event data are emptied as
    // well.
    EXPECT_TRUE(SaveLoadService::EventStorage().TaskData.SubTaskPersistentDatas.empty());
    EXPECT_TRUE(SaveLoadService::EventStorage().EventData.CompleteTasks.empty());
}

TEST_F(SaveLoad, SwapDataPointsStorageAtTheWorld) {
    SaveLoadService service = MakeService();
    service.Load();
    // The storage pointer and the world state have to change together, since other code may ask
    // either of them which world is running.
    SaveLoadService::SwapData(true);
    EXPECT_EQ(&SaveLoadService::Storage(), &SaveLoadService::EventStorage());
    EXPECT_EQ(GameExtensions::CurrentWorldState, WorldState::Event);
    // Swapping back restores both and also leaves the shared static state at the main world.
    SaveLoadService::SwapData(false);
    EXPECT_EQ(&SaveLoadService::Storage(), &SaveLoadService::MainStorage());
    EXPECT_EQ(GameExtensions::CurrentWorldState, WorldState::Core);
}

}  // namespace
