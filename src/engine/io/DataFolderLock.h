#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// One game per data folder: an exclusive lock on a file in the folder, held until destroyed. A
// second taker is refused without anything of the folder being created, written or removed.
class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "anvilworks.lock";

    enum class State {
        Held,
        // Another holder (this process or another) has the folder.
        Busy,
        // The lock file could not be opened or locked; Error says why.
        Failed,
    };

    // Creates the folder and the lock file when they are missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return state_; }
    bool Held() const { return state_ == State::Held; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

}  // namespace engine
