#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"

namespace testsupport {

// A data folder of the test's own below the usual one, so that runs beside it do not meet its files.
class OwnDataFolder {
public:
    explicit OwnDataFolder(const std::string& name) : previous_(engine::ResolveDataFolder()) {
        path_ = previous_ / name;
        std::filesystem::remove_all(path_);
        setenv("ANVILWORKS_DATA_DIR", path_.c_str(), 1);
    }
    ~OwnDataFolder() { setenv("ANVILWORKS_DATA_DIR", previous_.c_str(), 1); }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace testsupport
