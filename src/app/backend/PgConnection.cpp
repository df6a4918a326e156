/*
 * Wraps libpq so that connections and results are released by their owners and failures arrive as
 * PgError with an SQLSTATE. Exec sends one statement with separate parameters and returns its
 * result; ExecScript sends plain text that may hold several statements. Both give the raw result
 * to a PgResult before checking it, so it is cleared even when they throw.
 */
#include "app/backend/PgConnection.h"

#include <libpq-fe.h>

namespace backend {

namespace {

std::string Trimmed(const char* text) {
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

}  // namespace

PgResult::PgResult(pg_result* result) : result_(result, PQclear) {}

int PgResult::Rows() const {
    return PQntuples(result_.get());
}

long PgResult::Affected() const {
    const char* n = PQcmdTuples(result_.get());
    // PQcmdTuples gives an empty string for commands that affect no rows, and std::stol would
    // throw on it.
    return n && *n ? std::stol(n) : 0;
}

bool PgResult::IsNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

// SQL NULL reads as an empty string here, so IsNull is needed to tell them apart. Int throws on a
// NULL, as there is no number to read.
std::string PgResult::Text(int row, int column) const {
    return std::string(PQgetvalue(result_.get(), row, column),
                       static_cast<size_t>(PQgetlength(result_.get(), row, column)));
}

int64_t PgResult::Int(int row, int column) const {
    return std::stoll(Text(row, column));
}

PgConnection::PgConnection(const std::string& connectionString) {
    conn_ = PQconnectdb(connectionString.c_str());
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        // libpq's reason names host and user at most, never the password.
        const std::string why = conn_ ? Trimmed(PQerrorMessage(conn_)) : "out of memory";
        // libpq needs PQfinish even after a failed connect, and the destructor does not run when
        // the constructor throws.
        PQfinish(conn_);
        conn_ = nullptr;
        throw PgError("08006", "cannot connect to the database: " + why);
    }
    // Drops server notices, which libpq would otherwise print to stderr.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection() {
    PQfinish(conn_);
}

bool PgConnection::Broken() const {
    return !conn_ || PQstatus(conn_) != CONNECTION_OK;
}

PgResult PgConnection::Exec(const std::string& sql, const PgParams& params) {
    std::vector<const char*> values;
    values.reserve(params.size());
    // The pointers refer to the strings in params, which outlive the call. An empty optional is
    // sent as SQL NULL, an empty string as empty text.
    for (const auto& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    pg_result* raw = PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                  nullptr, nullptr, 0);
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        // Without a result there is no SQLSTATE to read, so 08006 and the connection's own message
        // are used.
        const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
        throw PgError(state ? state : "08006", Trimmed(raw ? PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY) : PQerrorMessage(conn_)));
    }
    return result;
}

void PgConnection::ExecScript(const std::string& sql) {
    // A script runs as one implicit transaction; its first failure stops it and is the result.
    pg_result* raw = PQexec(conn_, sql.c_str());
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
        throw PgError(state ? state : "08006", Trimmed(raw ? PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY) : PQerrorMessage(conn_)));
    }
}

}  // namespace backend
