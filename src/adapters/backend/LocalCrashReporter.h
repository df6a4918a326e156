#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "adapters/backend/CrashReporter.h"
#include "engine/io/FileService.h"

namespace adapters {

// Keeps custom keys and the latest breadcrumbs in memory and appends every non-fatal record, with
// them, as one JSON line to a file of the data folder. The file keeps the latest kMaxRecords.
class LocalCrashReporter : public ICrashReporter {
public:
    static constexpr std::string_view kDefaultFileName = "crash/nonfatal.jsonl";
    static constexpr size_t kMaxBreadcrumbs = 64;
    static constexpr size_t kMaxRecords = 200;

    explicit LocalCrashReporter(engine::IFileService& files,
                                std::string fileName = std::string(kDefaultFileName))
        : files_(files), fileName_(std::move(fileName)) {}

    void SetCollectionEnabled(bool enabled);
    bool IsCollectionEnabled() const override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view line) override;
    void RecordException(std::string_view typeName, std::string_view message,
                         std::string_view stackTrace) override;

    std::map<std::string, std::string> CustomKeys() const;
    std::deque<std::string> Breadcrumbs() const;

private:
    engine::IFileService& files_;
    std::string fileName_;
    mutable std::mutex mutex_;
    bool enabled_ = true;
    std::map<std::string, std::string> keys_;
    std::deque<std::string> breadcrumbs_;
};

}  // namespace adapters
