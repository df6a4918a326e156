#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/io/DataFolder.h"
#include "engine/io/LocalFileService.h"
#include "engine/io/MemoryFileService.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::FileError;
using engine::LocalFileService;

// A data folder of its own for each test, removed afterwards.
class LocalFiles : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart. Clearing the folder happens after
    // files_ is built, so the service must cope with a root that does not exist yet: the first
    // Write has to create it.
    LocalFiles()
        : root_(fs::temp_directory_path() /
                ("anvil-files-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          files_(root_) {
        fs::remove_all(root_);
    }
    ~LocalFiles() override { fs::remove_all(root_); }

    // Reads with C stdio instead of the service, so a check does not rest on the code under test.
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string OnDisk(const std::string& name) const {
        std::string content;
        if (FILE* f = std::fopen((root_ / name).c_str(), "rb")) {
            char buffer[256];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
                content.append(buffer, n);
            std::fclose(f);
        }
        return content;
    }

    // Must stay ahead of files_, which is constructed from it.
    fs::path root_;
    LocalFileService files_;
};

TEST_F(LocalFiles, WriteReadCopyDelete) {
    EXPECT_FALSE(files_.Exists("MainStorage.so"));
    EXPECT_EQ(files_.Read("MainStorage.so").status.error, FileError::NotFound);

    // The explicit length counts 6 letters, the zero byte, 4 letters and the newline: 12. Without
    // it the string would end at the zero byte and the test would no longer cover binary content.
    const std::string content("binary\0text\n", 12);
    ASSERT_TRUE(files_.Write("MainStorage.so", content).Ok());
    EXPECT_TRUE(files_.Exists("MainStorage.so"));
    EXPECT_EQ(files_.Read("MainStorage.so").text, content);

    ASSERT_TRUE(files_.Write("MainStorage.so.bak", "old backup").Ok());
    // The target already holds "old backup", so this also shows that Copy overwrites.
    ASSERT_TRUE(files_.Copy("MainStorage.so", "MainStorage.so.bak").Ok());
    EXPECT_EQ(files_.Read("MainStorage.so.bak").text, content);
    EXPECT_EQ(files_.Copy("Missing.so", "Other.so").error, FileError::NotFound);

    ASSERT_TRUE(files_.Write("MainStorage.so", "").Ok());
    EXPECT_EQ(files_.Read("MainStorage.so").text, "");

    ASSERT_TRUE(files_.Delete("MainStorage.so").Ok());
    EXPECT_FALSE(files_.Exists("MainStorage.so"));
    EXPECT_TRUE(files_.Delete("MainStorage.so").Ok());  // already gone
}

TEST_F(LocalFiles, MoveReplacesTheTarget) {
    ASSERT_TRUE(files_.Write("MainStorage.so.new", "new").Ok());
    ASSERT_TRUE(files_.Write("MainStorage.so", "old").Ok());
    ASSERT_TRUE(files_.Move("MainStorage.so.new", "MainStorage.so").Ok());
    EXPECT_EQ(files_.Read("MainStorage.so").text, "new");
    EXPECT_FALSE(files_.Exists("MainStorage.so.new"));
    EXPECT_EQ(files_.Move("MainStorage.so.new", "MainStorage.so").error, FileError::NotFound);
    EXPECT_EQ(files_.Move("MainStorage.so", "../outside").error, FileError::InvalidName);

    // A hook that returns true makes that step fail. Here only Move is hit, and the source must
    // keep its content.
    files_.SetFaultHook([](LocalFileService::WriteStep step, std::string_view) {
        return step == LocalFileService::WriteStep::Move;
    });
    testsupport::LogCapture log;
    EXPECT_EQ(files_.Move("MainStorage.so", "MainStorage.so.bak").error, FileError::Io);
    EXPECT_EQ(files_.Read("MainStorage.so").text, "new");
}

TEST_F(LocalFiles, NamesInSubfoldersCreateTheirFolder) {
    ASSERT_TRUE(files_.Write("cache/config/GameConfig_1", "{}").Ok());
    EXPECT_EQ(OnDisk("cache/config/GameConfig_1"), "{}");
    EXPECT_FALSE(files_.Exists("cache"));  // a folder is not a file
}

TEST_F(LocalFiles, WriteInterruptedBeforeRenameLeavesTheOldFile) {
    ASSERT_TRUE(files_.Write("GeneralData.so", "old content").Ok());
    // Fails one step per pass. Whichever step breaks, the caller gets Io, the log names the file,
    // the old content survives and no .tmp file stays behind.
    for (auto step : {LocalFileService::WriteStep::Open, LocalFileService::WriteStep::Write,
                      LocalFileService::WriteStep::Flush, LocalFileService::WriteStep::Rename}) {
        files_.SetFaultHook([step](LocalFileService::WriteStep at, std::string_view) { return at == step; });
        testsupport::LogCapture log;
        const auto status = files_.Write("GeneralData.so", "new content that never lands");
        EXPECT_EQ(status.error, FileError::Io);
        EXPECT_TRUE(log.Contains("GeneralData.so"));
        EXPECT_EQ(OnDisk("GeneralData.so"), "old content");
        EXPECT_FALSE(fs::exists(root_ / "GeneralData.so.tmp"));
    }
    // An empty hook takes the fault away, so the next write goes through.
    files_.SetFaultHook({});
    EXPECT_TRUE(files_.Write("GeneralData.so", "new").Ok());
    EXPECT_EQ(OnDisk("GeneralData.so"), "new");
}

TEST_F(LocalFiles, ALeftoverTemporaryFileFromACrashIsHarmless) {
    ASSERT_TRUE(files_.Write("EventStorage.so", "kept").Ok());
    { std::ofstream(root_ / "EventStorage.so.tmp") << "half a wri"; }
    EXPECT_EQ(files_.Read("EventStorage.so").text, "kept");
    // The stray .tmp file is still there, and writing must succeed despite it.
    ASSERT_TRUE(files_.Write("EventStorage.so", "next").Ok());
    EXPECT_EQ(OnDisk("EventStorage.so"), "next");
}

TEST_F(LocalFiles, NamesOutsideTheDataFolderAreRefused) {
    const std::string outside = (root_.parent_path() / "anvil-outside-target").string();
    // Covers absolute paths, climbing out with "..", names that denote a folder, the empty name
    // and an embedded zero byte, which C string handling would cut down to "x".
    for (const std::string& name :
         {std::string("/etc/passwd"), std::string("../escape"), std::string("a/../../b"), std::string(".."),
          std::string(""), std::string("sub/"), std::string("."), std::string("x\0y", 3), outside}) {
        testsupport::LogCapture log;
        EXPECT_EQ(files_.Write(name, "x").error, FileError::InvalidName) << name;
        EXPECT_EQ(files_.Read(name).status.error, FileError::InvalidName) << name;
        EXPECT_EQ(files_.Delete(name).error, FileError::InvalidName) << name;
        // The source "a" does not exist either, so InvalidName instead of NotFound shows that the
        // target name is checked before the source is looked up.
        EXPECT_EQ(files_.Copy("a", name).error, FileError::InvalidName) << name;
        EXPECT_FALSE(files_.Exists(name)) << name;
        EXPECT_TRUE(log.Contains("Refused")) << name;
    }
    // "../escape" would have landed here, beside the data folder.
    EXPECT_FALSE(fs::exists(root_.parent_path() / "escape"));
    EXPECT_FALSE(fs::exists(outside));
    // Dots inside a name are fine.
    EXPECT_TRUE(files_.Write("..hidden..so", "ok").Ok());
}

TEST_F(LocalFiles, AFolderIsNotReadAsAFile) {
    fs::create_directories(root_ / "folder.so");
    testsupport::LogCapture log;
    // Something by that name exists, so the error is Io and not NotFound.
    EXPECT_EQ(files_.Read("folder.so").status.error, FileError::Io);
    EXPECT_TRUE(log.Contains("folder.so"));
}

TEST(MemoryFiles, FailsWritesOnRequest) {
    engine::MemoryFileService files;
    ASSERT_TRUE(files.Write("a", "1").Ok());
    files.FailWritesTo("a");
    EXPECT_EQ(files.Write("a", "2").error, FileError::Io);
    EXPECT_TRUE(files.Write("b", "2").Ok());
    // Moving onto a failing name fails too, and the source stays in place.
    EXPECT_EQ(files.Move("b", "a").error, FileError::Io);
    EXPECT_EQ(files.Read("b").text, "2");
    files.FailAllWrites(true);
    EXPECT_EQ(files.Copy("b", "c").error, FileError::Io);
    // Lifts the switch for "a" and the one for all writes together; the read failure set next
    // touches "a" only.
    files.ClearFailures();
    files.FailReadsOf("a");
    EXPECT_EQ(files.Read("a").status.error, FileError::Io);
    EXPECT_EQ(files.Read("b").text, "2");
    // Only the successful writes count: "1" to a and "2" to b. The refused write, move and copy
    // add nothing.
    EXPECT_EQ(files.WriteCount(), 2);
    EXPECT_EQ(files.Write("../x", "").error, FileError::InvalidName);
}

TEST(DataFolder, ResolvesFromTheEnvironment) {
    struct Row {
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    // The rows fix the precedence. The first variable wins and is used as it is; XDG_DATA_HOME
    // comes next with a subfolder appended, but a relative value is skipped in favour of HOME.
    const Row rows[] = {
        {{{"ANVILWORKS_DATA_DIR", "/srv/anvil"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/srv/anvil"},
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/anvilworks"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/anvilworks"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/anvilworks"},
    };
    for (const Row& row : rows) {
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = row.env.find(name);
            if (it == row.env.end())
                return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(engine::ResolveDataFolder(lookup), row.expected);
    }
    const auto nothing = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    // With no variable set, only the last part of the fallback path is pinned down.
    EXPECT_EQ(engine::ResolveDataFolder(nothing).filename(), "anvilworks-data");
}

}  // namespace
