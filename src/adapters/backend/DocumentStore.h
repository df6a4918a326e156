#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adapters/backend/BackendDocuments.h"

namespace adapters {

struct StoredDocument {
    engine::Json data;
    int64_t version = 0;
};

struct DocumentPut {
    DocumentPath path;
    engine::Json data;
    int64_t version = 0;
};

// Why the backend refused a call; the text starts with the kind's words ("permission denied: ...").
class BackendRefusal : public std::runtime_error {
public:
    enum class Kind { BadRequest, PermissionDenied, NotFound, VersionConflict };
    BackendRefusal(Kind kind, const std::string& why) : std::runtime_error(Prefix(kind) + why), kind_(kind) {}
    Kind GetKind() const { return kind_; }

private:
    static std::string Prefix(Kind kind);
    Kind kind_;
};

// One database of a backend as its write and query logic sees it. A failure throws.
class IDocumentStore {
public:
    virtual ~IDocumentStore() = default;
    virtual std::optional<StoredDocument> Read(const DocumentPath& path) = 0;
    // By id.
    virtual std::vector<std::pair<std::string, StoredDocument>> ReadCollection(std::string_view collection) = 0;
    // All or nothing; a put of version 1 creates the document, any other replaces version - 1.
    virtual void Write(const std::vector<DocumentPut>& puts) = 0;
    virtual void Append(std::string_view log, const engine::Json& entry, size_t keepLatest) = 0;
    // Oldest first.
    virtual std::vector<engine::Json> ReadLog(std::string_view log) = 0;
    // Reads the collection and filters it; a store that can do better says so.
    virtual std::vector<DocumentSnapshot> RunQuery(const DocumentQuery& query);
};

DocumentSnapshot MakeSnapshot(const DocumentPath& path, const std::optional<StoredDocument>& stored);

// What the store keeps after the batch: merged, server times resolved, league times the
// backend's, each checked against the access rules when `checkRules` (not for the backend's own
// code), versions counted. Throws BackendRefusal.
std::vector<DocumentPut> ResolveWrites(IDocumentStore& store, const std::vector<DocumentWrite>& writes,
                                       const std::optional<std::string>& userId, bool checkRules, Timestamp now);
// The last put of each document, in the order of their first write.
std::vector<DocumentSnapshot> StoredSnapshots(const std::vector<DocumentPut>& puts);

}  // namespace adapters
