/*
 * Checks that a data folder has one lock holder at a time, that the lock ends with its object,
 * that an existing lock file keeps its content, and that a folder which cannot be made gives an
 * error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

using engine::DataFolderLock;

TEST(DataFolderLockTest, OneHolderAtATimeAndFreeAgainOnceReleased) {
    testsupport::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    {
        // The folder does not exist yet; taking the lock creates it along with the lock file.
        DataFolderLock first(data);
        ASSERT_TRUE(first.Held()) << first.Error();
        EXPECT_TRUE(std::filesystem::is_regular_file(data / DataFolderLock::kFileName));
        DataFolderLock second(data);
        EXPECT_EQ(second.GetState(), DataFolderLock::State::Busy);
        EXPECT_FALSE(second.Held());
    }
    DataFolderLock again(data);
    EXPECT_TRUE(again.Held()) << again.Error();
}

TEST(DataFolderLockTest, AnExistingLockFileIsLeftAsItIs) {
    testsupport::TempFolder folder;
    // The name has to match the one DataFolderLock uses, or the lock would never touch this file.
    folder.Write("anvilworks.lock", "kept");
    {
        DataFolderLock lock(folder.Path());
        ASSERT_TRUE(lock.Held()) << lock.Error();
    }
    std::ifstream in(folder.Path() / "anvilworks.lock", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "kept");
}

TEST(DataFolderLockTest, AFolderThatCannotBeMadeIsReported) {
    testsupport::TempFolder folder;
    folder.Write("file", "not a folder");
    // A regular file stands where a parent folder is needed, so the result is Failed and not Busy.
    DataFolderLock lock(folder.Path() / "file" / "data");
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::Failed);
    EXPECT_FALSE(lock.Error().empty());
}

}  // namespace
