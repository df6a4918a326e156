#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/data/JsonRecord.h"
#include "engine/io/MemoryFileService.h"
#include "infrastructure/save/SaveCipherSettings.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"

namespace savetest {

// A fixed build key and IV, 16 bytes each.
inline game::SaveCipherSettings TestSettings() {
    game::SaveCipherSettings s;
    s.Key = "K2t7FhYopxWrsxKJz0AAEA==";
    s.IV = "AAECAwQFBgcICQoLDA0ODw==";
    return s;
}

inline std::string GoldenText(const std::string& name) {
    const char* root = std::getenv("ANVIL_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "ANVIL_SOURCE_DIR is not set";
    const auto path = std::filesystem::path(root ? root : ".") / "tests/infrastructure/golden" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Memory files that note every change, in order ("write MainStorage.so.new", "move a -> b"), and
// that can die as a killed process does: after StopAfter(n), n more changes (writes, copies, moves,
// deletes) go through and every later one fails and changes nothing.
class RecordingFiles : public engine::MemoryFileService {
public:
    engine::FileStatus Write(std::string_view name, std::string_view content) override {
        if (Killed())
            return Dead(name);
        auto status = MemoryFileService::Write(name, content);
        if (status)
            log.push_back("write " + std::string(name));
        return status;
    }
    engine::FileStatus Copy(std::string_view from, std::string_view to) override {
        if (Killed())
            return Dead(to);
        const engine::FileText source = Read(from);
        if (!source.Ok())
            return source.status;
        auto status = MemoryFileService::Write(to, source.text);
        if (status)
            log.push_back("copy " + std::string(from) + " -> " + std::string(to));
        return status;
    }
    engine::FileStatus Move(std::string_view from, std::string_view to) override {
        if (Killed())
            return Dead(to);
        if (failMovesTo.count(std::string(to)))
            return {engine::FileError::Io, "Could not rename (test fault)"};
        auto status = MemoryFileService::Move(from, to);
        if (status)
            log.push_back("move " + std::string(from) + " -> " + std::string(to));
        return status;
    }
    engine::FileStatus Delete(std::string_view name) override {
        if (Killed())
            return Dead(name);
        return MemoryFileService::Delete(name);
    }
    std::string Text(const std::string& name) const {
        auto it = Files().find(name);
        return it == Files().end() ? std::string() : it->second;
    }

    void StopAfter(int changes) {
        changesLeft_ = changes;
        refused = 0;
    }
    void Revive() { changesLeft_.reset(); }
    // The files as they are, on a disk of their own: what the next process finds.
    void CopyTo(engine::MemoryFileService& other) const {
        for (const auto& [name, text] : Files())
            other.Write(name, text);
    }

    std::vector<std::string> log;
    std::set<std::string> failMovesTo;
    // Changes refused since StopAfter.
    int refused = 0;
    // Called before every change, refused or not.
    std::function<void()> beforeChange;

private:
    bool Killed() {
        if (beforeChange)
            beforeChange();
        if (!changesLeft_)
            return false;
        if (*changesLeft_ == 0) {
            ++refused;
            return true;
        }
        --*changesLeft_;
        return false;
    }
    static engine::FileStatus Dead(std::string_view name) {
        return {engine::FileError::Io, "Could not change \"" + std::string(name) + "\" (the process died)"};
    }

    std::optional<int> changesLeft_;
};

// The three records as one text, so two starts can be compared.
inline std::string SavedRecords(const game::GeneralData& general) {
    return engine::WriteJson(game::SaveLoadService::MainStorage()) + "\n" +
           engine::WriteJson(game::SaveLoadService::EventStorage()) + "\n" + engine::WriteJson(general);
}

// Every test starts from a fresh process: fresh storages, the main world, no core levels.
class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() { ResetProcess(); }
    ~SaveFixture() override { ResetProcess(); }

    static void ResetProcess() {
        game::SaveLoadService::ResetStorage();
        game::GameExtensions::Reset();
    }

    game::SaveLoadService MakeService() {
        return game::SaveLoadService(files, clock, randomBytes, TestSettings());
    }

    RecordingFiles files;
    engine::ManualWallClock clock{engine::WallTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 30)) +
                                  std::chrono::hours(21)};
    engine::SeededRandomBytes randomBytes{7};
};

}  // namespace savetest
