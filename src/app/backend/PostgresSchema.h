#pragma once

#include <string_view>

namespace backend {

class PgConnection;

// The shared backend's tables in PostgreSQL. The connecting user owns them; requests run as
// `kPlayerRole` (a player's own rows only, by `anvil.uid`) or `kBackendRole` (the backend's own
// code), both under forced row-level security.
class PostgresSchema {
public:
    static constexpr std::string_view kPlayerRole = "anvil_player";
    static constexpr std::string_view kBackendRole = "anvil_backend";
    static constexpr std::string_view kUidSetting = "anvil.uid";

    // Roles, tables, policies and grants; safe to run again.
    static void Migrate(PgConnection& connection);
};

}  // namespace backend
