#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace backend {

// A failed statement, with PostgreSQL's SQLSTATE ("23505" unique violation, "42501" refused by a
// policy, "40001" serialization failure ...). The message never holds the connection string.
class PgError : public std::runtime_error {
public:
    PgError(std::string sqlState, const std::string& message)
        : std::runtime_error(message), sqlState_(std::move(sqlState)) {}
    const std::string& SqlState() const { return sqlState_; }

private:
    std::string sqlState_;
};

class PgResult {
public:
    explicit PgResult(pg_result* result);
    int Rows() const;
    // Rows changed by an INSERT, UPDATE or DELETE.
    long Affected() const;
    bool IsNull(int row, int column) const;
    std::string Text(int row, int column) const;
    int64_t Int(int row, int column) const;

private:
    std::shared_ptr<pg_result> result_;
};

using PgParams = std::vector<std::optional<std::string>>;

// One libpq connection. Every value goes as a parameter ($1, $2 ...), never into the text.
class PgConnection {
public:
    // Throws PgError when the server cannot be reached; the connection string stays out of it.
    explicit PgConnection(const std::string& connectionString);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    PgResult Exec(const std::string& sql, const PgParams& params = {});
    // Statements without parameters, several at once (migrations).
    void ExecScript(const std::string& sql);
    bool Broken() const;

private:
    pg_conn* conn_ = nullptr;
};

}  // namespace backend
