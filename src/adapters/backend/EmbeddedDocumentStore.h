#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adapters/backend/DocumentStore.h"

struct sqlite3;

namespace adapters {

// One database of the embedded backend in one SQLite file: documents by collection and id with
// their versions, and append-only logs that keep their latest entries. Used from one thread (the
// backend's worker); a failure throws std::runtime_error with SQLite's reason.
class EmbeddedDocumentStore : public IDocumentStore {
public:
    using Stored = StoredDocument;
    using Put = DocumentPut;

    // Opens or creates the file; a store that could not be opened fails every call with Error().
    explicit EmbeddedDocumentStore(const std::filesystem::path& file);
    ~EmbeddedDocumentStore() override;
    EmbeddedDocumentStore(const EmbeddedDocumentStore&) = delete;
    EmbeddedDocumentStore& operator=(const EmbeddedDocumentStore&) = delete;

    const std::string& Error() const { return error_; }

    std::optional<Stored> Read(const DocumentPath& path) override;
    std::vector<std::pair<std::string, Stored>> ReadCollection(std::string_view collection) override;
    void Write(const std::vector<Put>& puts) override;
    void Append(std::string_view log, const engine::Json& entry, size_t keepLatest) override;
    std::vector<engine::Json> ReadLog(std::string_view log) override;

private:
    class Statement;
    void Exec(const char* sql);
    void ThrowIfClosed() const;
    engine::Json ParseStored(const std::string& text, std::string_view what) const;

    std::string file_;
    std::string error_;
    sqlite3* db_ = nullptr;
};

}  // namespace adapters
