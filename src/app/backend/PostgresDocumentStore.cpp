/*
 * Maps documents and logs of one `database_` to SQL on a connection whose transaction the caller
 * controls. Nothing here begins, commits or rolls back, so a write that throws halfway relies on
 * the caller to undo the earlier ones. Documents are stored as JSON text and parsed on the way
 * out, while filters and sorting use the jsonb column `doc` that PostgreSQL derives from that
 * text. Version numbers turn concurrent changes into conflicts without locking rows at read time.
 */
#include "app/backend/PostgresDocumentStore.h"

#include "app/backend/PgConnection.h"

namespace backend {

using adapters::BackendRefusal;
using adapters::DocumentPath;
using adapters::DocumentSnapshot;
using adapters::StoredDocument;

// Accepts only a JSON object. Anything else throws a plain `runtime_error`, which
// `PostgresBackend::Transaction` doesn't retry, since reading the same text again would not help.
engine::Json PostgresDocumentStore::Parse(const std::string& text, const std::string& what) const {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed || !parsed.value.is_object())
        throw std::runtime_error("damaged entry " + what + " in " + database_);
    return std::move(parsed.value);
}

// A row that the role's read policy hides looks the same as a missing one: both give none.
std::optional<StoredDocument> PostgresDocumentStore::Read(const DocumentPath& path) {
    const PgResult r = connection_.Exec(
        "SELECT data, version FROM documents WHERE database = $1 AND collection = $2 AND id = $3",
        {database_, path.collection, path.id});
    if (r.Rows() == 0)
        return std::nullopt;
    return StoredDocument{Parse(r.Text(0, 0), path.Text()), r.Int(0, 1)};
}

std::vector<std::pair<std::string, StoredDocument>> PostgresDocumentStore::ReadCollection(std::string_view collection) {
    // The "C" collation sorts ids by their bytes, so the order doesn't depend on the database's
    // locale.
    const PgResult r = connection_.Exec(
        "SELECT id, data, version FROM documents WHERE database = $1 AND collection = $2 ORDER BY id COLLATE \"C\"",
        {database_, std::string(collection)});
    std::vector<std::pair<std::string, StoredDocument>> out;
    for (int i = 0; i < r.Rows(); ++i) {
        std::string id = r.Text(i, 0);
        out.emplace_back(id, StoredDocument{Parse(r.Text(i, 1), std::string(collection) + "/" + id), r.Int(i, 2)});
    }
    return out;
}

// `put.version` is the version the document will have after the write. Version 1 means it must not
// exist yet and is inserted; version 5 replaces only a row that is still at 4.
void PostgresDocumentStore::Write(const std::vector<adapters::DocumentPut>& puts) {
    for (const adapters::DocumentPut& put : puts) {
        const std::string data = put.data.dump();
        if (put.version == 1) {
            try {
                connection_.Exec(
                    "INSERT INTO documents (database, collection, id, data, version) VALUES ($1, $2, $3, $4, 1)",
                    {database_, put.path.collection, put.path.id, data});
            } catch (const PgError& e) {
                // The primary key reports that another transaction created the document first. The
                // failed INSERT also aborts the current transaction, so no further put could run
                // and the exception has to leave the loop.
                if (e.SqlState() == "23505")
                    throw BackendRefusal(BackendRefusal::Kind::VersionConflict, put.path.Text() + " was created meanwhile");
                if (e.SqlState() == "42501")
                    throw BackendRefusal(BackendRefusal::Kind::PermissionDenied, put.path.Text());
                throw;
            }
            continue;
        }
        // Only onto the version read: a write in between (or a row the policy hides) changes nothing.
        const PgResult r = connection_.Exec(
            "UPDATE documents SET data = $4, version = $5::bigint WHERE database = $1 AND collection = $2 AND id = $3 "
            "AND version = $5::bigint - 1",
            {database_, put.path.collection, put.path.id, data, std::to_string(put.version)});
        if (r.Affected() != 1)
            throw BackendRefusal(BackendRefusal::Kind::VersionConflict, put.path.Text() + " changed meanwhile");
    }
}

void PostgresDocumentStore::Append(std::string_view log, const engine::Json& entry, size_t keepLatest) {
    connection_.Exec("INSERT INTO logs (database, log, data) VALUES ($1, $2, $3)",
                     {database_, std::string(log), entry.dump()});
    // Runs after the insert, so the new entry counts among those kept: with `keepLatest` 3 and
    // entries 1 to 4, entry 1 goes. Zero empties the log.
    connection_.Exec(
        "DELETE FROM logs WHERE database = $1 AND log = $2 AND seq NOT IN "
        "(SELECT seq FROM logs WHERE database = $1 AND log = $2 ORDER BY seq DESC LIMIT $3::bigint)",
        {database_, std::string(log), std::to_string(keepLatest)});
}

std::vector<engine::Json> PostgresDocumentStore::ReadLog(std::string_view log) {
    const PgResult r =
        connection_.Exec("SELECT data FROM logs WHERE database = $1 AND log = $2 ORDER BY seq", {database_, std::string(log)});
    std::vector<engine::Json> out;
    for (int i = 0; i < r.Rows(); ++i)
        out.push_back(Parse(r.Text(i, 0), std::string(log)));
    return out;
}

// Builds the statement from fixed text and numbered placeholders; field names and values travel as
// parameters and never become part of the SQL.
std::vector<DocumentSnapshot> PostgresDocumentStore::RunQuery(const adapters::DocumentQuery& query) {
    if (!DocumentPath::ValidName(query.collection))
        throw BackendRefusal(BackendRefusal::Kind::BadRequest, "invalid collection: " + query.collection);
    PgParams params = {database_, query.collection};
    std::string sql = "SELECT id, data, version FROM documents WHERE database = $1 AND collection = $2";
    // Adds a value and returns its placeholder. Two parameters are already there, so the first
    // call gives "$3".
    auto next = [&](std::string value) {
        params.emplace_back(std::move(value));
        return "$" + std::to_string(params.size());
    };
    for (const auto& [field, value] : query.equalTo) {
        // Taken in its own statement because the operands of `+` have no fixed order of
        // evaluation. A filter leagueIndex = 2 becomes `doc -> $3 = $4::jsonb`; a document without
        // the field yields NULL and doesn't match.
        const std::string name = next(field);
        sql += " AND doc -> " + name + " = " + next(value.dump()) + "::jsonb";
    }
    if (!query.orderByDescending.empty()) {
        const std::string name = next(query.orderByDescending);
        // `doc ? name` leaves out documents that lack the sort field. Equal values are ordered by
        // id, so ties and a limit cut the same way each time.
        sql += " AND doc ? " + name + " ORDER BY doc -> " + name + " DESC, id COLLATE \"C\"";
    }
    // A limit of 0 returns all matches.
    if (query.limit > 0)
        sql += " LIMIT " + next(std::to_string(query.limit)) + "::bigint";
    const PgResult r = connection_.Exec(sql, params);
    std::vector<DocumentSnapshot> found;
    for (int i = 0; i < r.Rows(); ++i) {
        const DocumentPath path{query.collection, r.Text(i, 0)};
        found.push_back(adapters::MakeSnapshot(path, StoredDocument{Parse(r.Text(i, 1), path.Text()), r.Int(i, 2)}));
    }
    return found;
}

}  // namespace backend
