#include "adapters/backend/DocumentStore.h"

#include <algorithm>

#include "adapters/backend/BackendAccessRules.h"
#include "adapters/backend/BackendLeagues.h"

namespace adapters {

namespace {

void ResolveServerTimestamps(engine::Json& value, const engine::Json& now) {
    if (IsServerTimestamp(value)) {
        value = now;
        return;
    }
    if (value.is_object() || value.is_array()) {
        for (auto& child : value)
            ResolveServerTimestamps(child, now);
    }
}

}  // namespace

std::string BackendRefusal::Prefix(Kind kind) {
    switch (kind) {
        case Kind::BadRequest: return "invalid argument: ";
        case Kind::PermissionDenied: return "permission denied: ";
        case Kind::NotFound: return "not found: ";
        case Kind::VersionConflict: return "version conflict: ";
    }
    return "";
}

DocumentSnapshot MakeSnapshot(const DocumentPath& path, const std::optional<StoredDocument>& stored) {
    DocumentSnapshot s;
    s.path = path.Text();
    s.id = path.id;
    if (stored) {
        s.exists = true;
        s.data = stored->data;
        s.version = stored->version;
    }
    return s;
}

std::vector<DocumentSnapshot> IDocumentStore::RunQuery(const DocumentQuery& query) {
    if (!DocumentPath::ValidName(query.collection))
        throw BackendRefusal(BackendRefusal::Kind::BadRequest, "invalid collection: " + query.collection);
    std::vector<DocumentSnapshot> found;
    for (auto& [id, stored] : ReadCollection(query.collection)) {
        const bool matches = std::all_of(query.equalTo.begin(), query.equalTo.end(), [&](const auto& filter) {
            const auto field = stored.data.find(filter.first);
            return field != stored.data.end() && *field == filter.second;
        });
        if (!matches)
            continue;
        if (!query.orderByDescending.empty() && !stored.data.contains(query.orderByDescending))
            continue;
        found.push_back(MakeSnapshot(DocumentPath{query.collection, id}, stored));
    }
    if (!query.orderByDescending.empty()) {
        const std::string& field = query.orderByDescending;
        std::stable_sort(found.begin(), found.end(), [&](const DocumentSnapshot& a, const DocumentSnapshot& b) {
            return b.data.at(field) < a.data.at(field);
        });
    }
    if (query.limit > 0 && found.size() > query.limit)
        found.resize(query.limit);
    return found;
}

std::vector<DocumentPut> ResolveWrites(IDocumentStore& store, const std::vector<DocumentWrite>& writes,
                                       const std::optional<std::string>& userId, bool checkRules, Timestamp now) {
    using Kind = BackendRefusal::Kind;
    const engine::Json resolvedNow = TimestampValue(now);
    std::vector<DocumentPut> puts;
    for (const DocumentWrite& write : writes) {
        const std::optional<DocumentPath> parsed = DocumentPath::Parse(write.path);
        if (!parsed)
            throw BackendRefusal(Kind::BadRequest, "invalid document path: " + write.path);
        const DocumentPath& path = *parsed;
        auto earlier = std::find_if(puts.rbegin(), puts.rend(), [&](const auto& p) {
            return p.path.collection == path.collection && p.path.id == path.id;
        });
        std::optional<StoredDocument> current;
        if (earlier != puts.rend())
            current = StoredDocument{earlier->data, earlier->version};
        else
            current = store.Read(path);
        const int64_t version = current ? current->version : 0;
        if (write.requiredVersion && *write.requiredVersion != version)
            throw BackendRefusal(Kind::VersionConflict, path.Text() + " is at version " + std::to_string(version));
        if (!write.data.is_object())
            throw BackendRefusal(Kind::BadRequest, "a document is a map: " + path.Text());
        engine::Json result = engine::Json::object();
        if (write.kind == DocumentWrite::Kind::Update) {
            if (!current)
                throw BackendRefusal(Kind::NotFound, path.Text());
            result = current->data;
        } else if (write.merge && current) {
            result = current->data;
        }
        for (const auto& [field, value] : write.data.items())
            result[field] = value;
        // A league document's time is the backend's, whoever writes it and whatever they send.
        if (path.collection == BackendLeagues::kCollection)
            result["updatedAt"] = resolvedNow;
        ResolveServerTimestamps(result, resolvedNow);
        if (checkRules) {
            if (const std::string why = BackendAccessRules::CheckWrite(userId, path, write.data, result); !why.empty())
                throw BackendRefusal(Kind::PermissionDenied, why);
        }
        puts.push_back({path, std::move(result), version + 1});
    }
    return puts;
}

std::vector<DocumentSnapshot> StoredSnapshots(const std::vector<DocumentPut>& puts) {
    std::vector<DocumentSnapshot> stored;
    for (auto it = puts.rbegin(); it != puts.rend(); ++it) {
        const std::string text = it->path.Text();
        if (std::none_of(stored.begin(), stored.end(), [&](const auto& s) { return s.path == text; }))
            stored.push_back(MakeSnapshot(it->path, StoredDocument{it->data, it->version}));
    }
    std::reverse(stored.begin(), stored.end());
    return stored;
}

}  // namespace adapters
