#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/io/FileService.h"

namespace engine {

// Test double: files in memory, with writes that fail on request.
class MemoryFileService : public IFileService {
public:
    bool Exists(std::string_view name) const override;
    FileText Read(std::string_view name) const override;
    FileStatus Write(std::string_view name, std::string_view content) override;
    FileStatus Copy(std::string_view from, std::string_view to) override;
    FileStatus Delete(std::string_view name) override;
    // Fails like a write to the target.
    FileStatus Move(std::string_view from, std::string_view to) override;

    // Every write (copy, move) fails while set.
    void FailAllWrites(bool fail) { failAll_ = fail; }
    // Writes to this name fail until ClearFailures.
    void FailWritesTo(std::string name) { failing_.insert(std::move(name)); }
    // Reads of this name fail with an I/O error (a file that cannot be read).
    void FailReadsOf(std::string name) { unreadable_.insert(std::move(name)); }
    void ClearFailures() {
        failAll_ = false;
        failing_.clear();
        unreadable_.clear();
    }

    int WriteCount() const { return writes_; }
    const std::map<std::string, std::string, std::less<>>& Files() const { return files_; }

private:
    std::map<std::string, std::string, std::less<>> files_;
    std::set<std::string, std::less<>> failing_;
    std::set<std::string, std::less<>> unreadable_;
    bool failAll_ = false;
    int writes_ = 0;
};

}  // namespace engine
