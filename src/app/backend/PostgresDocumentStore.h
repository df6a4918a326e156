#pragma once

#include <string>

#include "adapters/backend/DocumentStore.h"

namespace backend {

class PgConnection;

// One database of the shared backend, on a connection inside a transaction that the caller opened
// (with its role and player set). A lost race to the same document is a version conflict.
class PostgresDocumentStore : public adapters::IDocumentStore {
public:
    PostgresDocumentStore(PgConnection& connection, std::string database)
        : connection_(connection), database_(std::move(database)) {}

    std::optional<adapters::StoredDocument> Read(const adapters::DocumentPath& path) override;
    std::vector<std::pair<std::string, adapters::StoredDocument>> ReadCollection(std::string_view collection) override;
    void Write(const std::vector<adapters::DocumentPut>& puts) override;
    void Append(std::string_view log, const engine::Json& entry, size_t keepLatest) override;
    std::vector<engine::Json> ReadLog(std::string_view log) override;
    std::vector<adapters::DocumentSnapshot> RunQuery(const adapters::DocumentQuery& query) override;

private:
    engine::Json Parse(const std::string& text, const std::string& what) const;

    PgConnection& connection_;
    std::string database_;
};

}  // namespace backend
