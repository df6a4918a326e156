#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"
#include "engine/io/FileService.h"

namespace engine {

// Texts and integers by key, kept in one JSON file of the data folder. Changes stay in memory until
// Save. A key holds one kind at a time: setting an integer replaces a text of the same key, and
// reading it as the other kind gives the fallback. Main thread only.
class Preferences {
public:
    static constexpr std::string_view kDefaultFileName = "preferences.json";

    // Reads the file at once. A missing file is an empty store. A broken one is logged, moved aside
    // under its unreadable name (the clock names it) and read as empty, so the next Save writes a
    // fresh file and the broken one survives. Members of other kinds are not read but stay in the
    // file.
    Preferences(IFileService& files, const IWallClock& clock,
                std::string fileName = std::string(kDefaultFileName));

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every key to the file (atomically, through the file service).
    FileStatus Save();

    // Whether the file was there but could not be read when the store was loaded.
    bool LoadFailed() const { return loadFailed_; }

private:
    void Load(const IWallClock& clock);
    // Whether the file was read; otherwise says why in one line.
    bool ReadFile(nlohmann::ordered_json& tree);
    const nlohmann::ordered_json* Find(std::string_view key) const;

    IFileService& files_;
    std::string fileName_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    // Members of the file that are neither texts nor integers, written back as they came.
    nlohmann::ordered_json foreign_ = nlohmann::ordered_json::object();
    bool loadFailed_ = false;
};

}  // namespace engine
