/*
 * Holds the lock of a data folder in the test process, starts the real executable on the same
 * folder, and compares the folder's contents before and after. RunGame spawns the child with its
 * own environment and drains both output pipes until they close; Contents turns a folder into a
 * map that can be compared whole. The lock has to outlive the child's run, or there would be
 * nothing to refuse.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/DataFolderLock.h"
#include "engine/io/LocalFileService.h"
#include "infrastructure/SaveTestSupport.h"
#include "support/TempFolder.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// The exit code stays -1 when a pipe or the spawn fails, or when the child ends by a signal.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game's executable on a data folder and collects what it prints.
RunResult RunGame(const std::string& exe, const std::vector<std::string>& args,
                  const std::filesystem::path& dataFolder) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        // An inherited entry is dropped so that the one added below is the only one. The 20
        // characters include the equals sign, so a longer variable name with the same start is
        // kept.
        if (std::strncmp(*e, "ANVILWORKS_DATA_DIR=", 20) != 0)
            env.emplace_back(*e);
    }
    env.push_back("ANVILWORKS_DATA_DIR=" + dataFolder.string());
    // Pointers are taken only after the strings are all in place, since a growing vector may move
    // them. Both arrays end in a null pointer, as posix_spawn expects.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore{exe};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2], err[2];
    RunResult result;
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // The actions run in order in the child: the write ends are copied to stdout and stderr first,
    // then the four original descriptors can go.
    for (int fd : {out[0], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned == 0) {
        // Both pipes are watched together. Reading one to its end first could hang, with the child
        // blocked on writing to the other once that is full. The parent has closed its own write
        // ends by now, without which end of file would never come.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        std::string* texts[2] = {&result.out, &result.err};
        int open = 2;
        while (open > 0 && ::poll(fds, 2, -1) >= 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0)
                    continue;
                char buffer[4096];
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    texts[i]->append(buffer, static_cast<size_t>(n));
                } else {
                    // End of file or a read error retires the pipe: poll skips negative
                    // descriptors. The descriptor itself is still in the out or err array and is
                    // closed at the end.
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
    }
    ::close(out[0]);
    ::close(err[0]);
    return result;
}

// Every entry below the folder with the bytes of the files.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (!entry.is_regular_file()) {
            // Folders get an entry with a trailing slash, so an added or removed empty folder
            // shows up in the comparison too.
            contents[name + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        contents[name] = text.str();
    }
    return contents;
}

// A second game on a data folder is refused before it touches any file there; the first keeps its
// save.
TEST(DataFolderLockRun, ASecondGameIsRefusedAndTouchesNoFileOfTheFolder) {
    const char* exe = std::getenv("ANVILWORKS_EXE");
    ASSERT_NE(exe, nullptr) << "ANVILWORKS_EXE is not set";
    testsupport::TempFolder folder;
    engine::DataFolderLock first(folder.Path());
    ASSERT_TRUE(first.Held()) << first.Error();
    {
        engine::LocalFileService files(folder.Path());
        engine::ManualWallClock clock;
        engine::SeededRandomBytes bytes(5);
        // The storage is static and shared by the whole process, so it is reset before the save is
        // built and again afterwards, keeping the 4242 out of other tests.
        game::SaveLoadService::ResetStorage();
        game::SaveLoadService save(files, clock, bytes, savetest::TestSettings());
        save.Load();
        game::SaveLoadService::MainStorage().MoneyData.Money = 4242;
        ASSERT_TRUE(save.Save());
        ASSERT_TRUE(save.Save());
        game::SaveLoadService::ResetStorage();
    }
    // Taken with the lock already held, so whatever the lock itself keeps in the folder is part of
    // both snapshots.
    const auto before = Contents(folder.Path());
    ASSERT_TRUE(before.count("MainStorage.so.bak"));

    const RunResult run = RunGame(exe, {"--headless", "--seconds", "1"}, folder.Path());
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "anvilworks: another game is running on this data folder\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Contents(folder.Path()), before);
}

}  // namespace
