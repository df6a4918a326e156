/*
 * Runs MigrateSave on a record that counts how often its version is set, with migrations that note
 * when they ran. The notes show which migrations ran, in what order and at which version; the
 * count shows that an old version is not climbed one number at a time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/save/migrations/MigrateSave.h"

namespace {

// Counts the versions it passes through.
struct VersionedRecord : game::ISaveData {
    // Public, so a test can set the starting version without SetVersion counting it as a step.
    int version = 0;
    int steps = 0;
    int GetVersion() const override { return version; }
    void SetVersion(int v) override {
        version = v;
        ++steps;
    }
};

// Notes the version it was run from and the record's version at that moment.
class NotingMigration : public game::ISaveMigration {
public:
    // Keeps a reference to the caller's list, shared by the migrations of one test; the list has
    // to outlive them.
    NotingMigration(int from, std::vector<std::string>& runs) : from_(from), runs_(runs) {}
    int FromVersion() const override { return from_; }
    void Migrate(game::ISaveData& data) override {
        // For example "2@2": the migration from 2 ran once the record had been raised to 2.
        runs_.push_back(std::to_string(from_) + "@" + std::to_string(data.GetVersion()));
    }

private:
    int from_;
    std::vector<std::string>& runs_;
};

struct MigrateCase {
    const char* name;
    int version;
    std::vector<std::string> runs;
    int finalVersion;
    // Versions set on the way, at most.
    int maxSteps;
};

class MigrateSaveTest : public ::testing::TestWithParam<MigrateCase> {};

// Migrations from 1 and 2 (none from 3) up to version 4.
TEST_P(MigrateSaveTest, RunsEachMigrationOnceFromTheOldestKnownVersion) {
    const MigrateCase& c = GetParam();
    std::vector<std::string> runs;
    std::vector<std::unique_ptr<game::ISaveMigration>> migrations;
    // Added newest first, so the expected order has to come from FromVersion and not from the
    // list.
    migrations.push_back(std::make_unique<NotingMigration>(2, runs));
    migrations.push_back(std::make_unique<NotingMigration>(1, runs));
    VersionedRecord record;
    record.version = c.version;
    game::MigrateSave(record, migrations, 4);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(record.version, c.finalVersion);
    EXPECT_LE(record.steps, c.maxSteps);
}

// From INT_MIN the record may be set to 1, 2, 3 and 4, hence at most four steps. A record at
// INT_MAX has to stay untouched, with no step at all.
INSTANTIATE_TEST_SUITE_P(Cases, MigrateSaveTest,
                         ::testing::Values(MigrateCase{"int_min", INT_MIN, {"1@1", "2@2"}, 4, 4},
                                           MigrateCase{"below_the_oldest", 0, {"1@1", "2@2"}, 4, 4},
                                           MigrateCase{"the_oldest", 1, {"1@1", "2@2"}, 4, 4},
                                           MigrateCase{"past_the_last_migration", 3, {}, 4, 2},
                                           MigrateCase{"current", 4, {}, 4, 0},
                                           MigrateCase{"newer_than_the_game", INT_MAX, {}, INT_MAX, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
