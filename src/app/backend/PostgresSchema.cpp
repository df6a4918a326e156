/*
 * Creates the two roles, the tables and the row policies that the rest of the backend relies on.
 * Players may read three collections and write only rows under their own id or the shared time
 * document; they have no grant to delete, nor any on logs and accounts. A forbidden insert raises
 * 42501, while an update of a hidden row changes nothing, and the document store turns these into
 * different refusals. The role and setting names are written out in the script and must match the
 * constants in the header.
 */
#include "app/backend/PostgresSchema.h"

#include "app/backend/PgConnection.h"

namespace backend {

namespace {

// A player writes the documents named by its own id and the shared time document; it reads the
// collections the access rules open.
constexpr const char* kMigration = R"sql(
SELECT pg_advisory_xact_lock(4101);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'anvil_player') THEN
    CREATE ROLE anvil_player NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'anvil_backend') THEN
    CREATE ROLE anvil_backend NOLOGIN;
  END IF;
END $$;
GRANT anvil_player TO CURRENT_USER;
GRANT anvil_backend TO CURRENT_USER;

CREATE TABLE IF NOT EXISTS documents (
  database text NOT NULL,
  collection text NOT NULL,
  id text NOT NULL,
  data text NOT NULL,
  version bigint NOT NULL,
  doc jsonb GENERATED ALWAYS AS (data::jsonb) STORED,
  PRIMARY KEY (database, collection, id)
);
CREATE INDEX IF NOT EXISTS documents_division
  ON documents (database, collection, (doc -> 'leagueIndex'), (doc -> 'division'));
CREATE TABLE IF NOT EXISTS logs (
  seq bigserial PRIMARY KEY,
  database text NOT NULL,
  log text NOT NULL,
  data text NOT NULL
);
CREATE TABLE IF NOT EXISTS accounts (
  uid text PRIMARY KEY,
  token_hash bytea NOT NULL UNIQUE,
  created timestamptz NOT NULL DEFAULT now()
);

ALTER TABLE documents ENABLE ROW LEVEL SECURITY;
ALTER TABLE documents FORCE ROW LEVEL SECURITY;
ALTER TABLE logs ENABLE ROW LEVEL SECURITY;
ALTER TABLE logs FORCE ROW LEVEL SECURITY;
ALTER TABLE accounts ENABLE ROW LEVEL SECURITY;
ALTER TABLE accounts FORCE ROW LEVEL SECURITY;

REVOKE ALL ON documents, logs, accounts FROM PUBLIC;
GRANT SELECT, INSERT, UPDATE ON documents TO anvil_player;
GRANT SELECT, INSERT, UPDATE, DELETE ON documents, logs TO anvil_backend;
GRANT SELECT, INSERT ON accounts TO anvil_backend;
GRANT USAGE ON SEQUENCE logs_seq_seq TO anvil_backend;

DROP POLICY IF EXISTS player_read ON documents;
DROP POLICY IF EXISTS player_insert ON documents;
DROP POLICY IF EXISTS player_update ON documents;
DROP POLICY IF EXISTS backend_all ON documents;
DROP POLICY IF EXISTS backend_all ON logs;
DROP POLICY IF EXISTS backend_all ON accounts;
CREATE POLICY player_read ON documents FOR SELECT TO anvil_player
  USING (collection IN ('users', 'leaderboard', 'config'));
CREATE POLICY player_insert ON documents FOR INSERT TO anvil_player
  WITH CHECK ((collection IN ('users', 'leaderboard') AND id = current_setting('anvil.uid', true))
              OR (collection = 'config' AND id = 'serverTime'));
CREATE POLICY player_update ON documents FOR UPDATE TO anvil_player
  USING ((collection IN ('users', 'leaderboard') AND id = current_setting('anvil.uid', true))
         OR (collection = 'config' AND id = 'serverTime'))
  WITH CHECK ((collection IN ('users', 'leaderboard') AND id = current_setting('anvil.uid', true))
              OR (collection = 'config' AND id = 'serverTime'));
CREATE POLICY backend_all ON documents TO anvil_backend USING (true) WITH CHECK (true);
CREATE POLICY backend_all ON logs TO anvil_backend USING (true) WITH CHECK (true);
CREATE POLICY backend_all ON accounts TO anvil_backend USING (true) WITH CHECK (true);
)sql";

}  // namespace

// Can run at every start: the advisory lock makes servers that start together take turns, and
// policies are dropped and created anew because they have no IF NOT EXISTS form. Tables are
// different: an existing one is left as it is, so a column added to its CREATE TABLE reaches only
// new databases, and older ones need an ALTER TABLE as well.
void PostgresSchema::Migrate(PgConnection& connection) {
    connection.ExecScript(kMigration);
}

}  // namespace backend
