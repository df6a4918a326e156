/*
 * Keeps the JSON documents and logs of one database in a SQLite file. The constructor opens the
 * file and creates the tables; a failure there is recorded in `error_`, and the reading and
 * writing methods throw it through ThrowIfClosed before they touch the handle. Changes run in a
 * transaction that is rolled back on an exception. Values are stored as JSON text and must parse
 * back to an object.
 */
#include "adapters/backend/EmbeddedDocumentStore.h"

#include <stdexcept>

#include <sqlite3.h>

namespace adapters {

namespace {

// SQLite keeps only the latest error of a connection, so this has to be called right after the
// call that failed.
std::runtime_error Failure(sqlite3* db, std::string_view what) {
    return std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

// A prepared statement that finalizes itself.
class EmbeddedDocumentStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // When this throws, the destructor doesn't run; SQLite has left the pointer null, so
        // nothing is lost.
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw Failure(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as the result of dump()
        // may end before Step. Parameters count from 1, the result columns below from 0.
        if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            throw Failure(db_, "bind");
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
            throw Failure(db_, "bind");
        return *this;
    }
    // True while there is a row.
    bool Step() {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw Failure(db_, "step");
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // The length comes from SQLite, so a zero byte inside the text doesn't cut it short. NULL
        // reads as an empty string.
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

EmbeddedDocumentStore::EmbeddedDocumentStore(const std::filesystem::path& file) : file_(file.string()) {
    std::error_code ignored;
    // A failure here needs no handling of its own: the open below then fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // The message belongs to the handle and must be read before the close. A failed open
        // usually still leaves a handle to close; it is null only when memory ran out.
        error_ = "cannot open " + file_ + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    try {
        // Opening doesn't read the file yet, so one that is no database is noticed only at this
        // statement.
        Exec("CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, "
             "data TEXT NOT NULL, version INTEGER NOT NULL, PRIMARY KEY (collection, id))");
        // AUTOINCREMENT never gives a number twice, even after trimming, so the order of `seq` is
        // the order of appending.
        Exec("CREATE TABLE IF NOT EXISTS logs (seq INTEGER PRIMARY KEY AUTOINCREMENT, log TEXT NOT NULL, "
             "data TEXT NOT NULL)");
    } catch (const std::exception& e) {
        // A file that is no database stays as it is for whoever can repair it.
        error_ = file_ + ": " + e.what();
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

EmbeddedDocumentStore::~EmbeddedDocumentStore() {
    sqlite3_close(db_);
}

void EmbeddedDocumentStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is SQLite's memory: copied first, then freed, because the throw leaves the
        // function.
        std::string why = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(why);
    }
}

void EmbeddedDocumentStore::ThrowIfClosed() const {
    if (!db_)
        throw std::runtime_error(error_);
}

// One damaged entry fails the whole read, so ReadCollection and ReadLog return either everything
// or nothing.
engine::Json EmbeddedDocumentStore::ParseStored(const std::string& text, std::string_view what) const {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed || !parsed.value.is_object())
        throw std::runtime_error("damaged entry " + std::string(what) + " in " + file_);
    return std::move(parsed.value);
}

std::optional<EmbeddedDocumentStore::Stored> EmbeddedDocumentStore::Read(const DocumentPath& path) {
    ThrowIfClosed();
    Statement s(db_, "SELECT data, version FROM documents WHERE collection = ?1 AND id = ?2");
    s.Bind(1, path.collection).Bind(2, path.id);
    if (!s.Step())
        return std::nullopt;
    return Stored{ParseStored(s.Text(0), path.Text()), s.Int(1)};
}

std::vector<std::pair<std::string, EmbeddedDocumentStore::Stored>> EmbeddedDocumentStore::ReadCollection(
    std::string_view collection) {
    ThrowIfClosed();
    Statement s(db_, "SELECT id, data, version FROM documents WHERE collection = ?1 ORDER BY id");
    s.Bind(1, collection);
    std::vector<std::pair<std::string, Stored>> out;
    while (s.Step()) {
        std::string id = s.Text(0);
        out.emplace_back(id, Stored{ParseStored(s.Text(1), std::string(collection) + "/" + id), s.Int(2)});
    }
    return out;
}

// Stores each version as given; ResolveWrites has counted it before, in the same worker job. Puts
// run in order, so a document put twice ends as its last put.
void EmbeddedDocumentStore::Write(const std::vector<Put>& puts) {
    ThrowIfClosed();
    // IMMEDIATE takes the write lock now, so waiting for another connection happens before any row
    // changes. It stands outside the try because a failed BEGIN leaves nothing to roll back.
    Exec("BEGIN IMMEDIATE");
    try {
        for (const Put& put : puts) {
            Statement s(db_,
                        "INSERT INTO documents (collection, id, data, version) VALUES (?1, ?2, ?3, ?4) "
                        "ON CONFLICT (collection, id) DO UPDATE SET data = excluded.data, version = excluded.version");
            s.Bind(1, put.path.collection).Bind(2, put.path.id).Bind(3, put.data.dump()).Bind(4, put.version);
            s.Step();
        }
        Exec("COMMIT");
    } catch (...) {
        // Not through Exec, whose throw would replace the exception that is being passed on.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void EmbeddedDocumentStore::Append(std::string_view log, const engine::Json& entry, size_t keepLatest) {
    ThrowIfClosed();
    Exec("BEGIN IMMEDIATE");
    try {
        Statement insert(db_, "INSERT INTO logs (log, data) VALUES (?1, ?2)");
        insert.Bind(1, log).Bind(2, entry.dump());
        insert.Step();
        // Logs share one sequence, so a log's numbers may have gaps: with 5, 6, 7, 9 and
        // `keepLatest` 3 the row 5 goes. With 0 the new entry goes as well.
        Statement trim(db_,
                       "DELETE FROM logs WHERE log = ?1 AND seq NOT IN "
                       "(SELECT seq FROM logs WHERE log = ?1 ORDER BY seq DESC LIMIT ?2)");
        trim.Bind(1, log).Bind(2, static_cast<int64_t>(keepLatest));
        trim.Step();
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A log that was never written gives an empty list.
std::vector<engine::Json> EmbeddedDocumentStore::ReadLog(std::string_view log) {
    ThrowIfClosed();
    Statement s(db_, "SELECT data FROM logs WHERE log = ?1 ORDER BY seq");
    s.Bind(1, log);
    std::vector<engine::Json> out;
    while (s.Step())
        out.push_back(ParseStored(s.Text(0), log));
    return out;
}

}  // namespace adapters
