/*
 * Drives the embedded backend and its document store against database files in a temporary folder.
 * Client calls return tasks, and the tests step the engine through a virtual clock until a task is
 * done before they look at its result or fault. Failures are expected as faulted tasks, not as
 * exceptions at the call. The log test needs no engine and calls the store directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/EmbeddedDocumentStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "support/BackendHarness.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;

TEST(EmbeddedBackendThreaded, TheExceptionReceiverKeepsEachReportAndAnswersSuccess) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    testsupport::TempFolder folder;
    testsupport::EmbeddedBackend backend(e, folder.Path());
    // This client never signs in, which is why the stored report has a null userId below.
    auto client = backend.Connect("device");
    // Reports come before anyone signed in, too.
    const engine::Task<Json> call = client->Functions().Call("exceptionReceiver", {{"Message", "boom"}});
    ASSERT_TRUE(testsupport::StepUntilDone(driver, call));
    EXPECT_EQ(call.Result(), (Json{{"success", true}}));

    std::vector<Json> reports;
    // The log is read through the server's admin access, not through the client. The lambda fills
    // reports by reference, so the list means something only once this task is done.
    const engine::Task<void> read = backend.server.RunAsAdmin([&](adapters::EmbeddedAdmin& admin) {
        reports = admin.ReadLog(adapters::BackendFunctions::kDatabase, adapters::BackendFunctions::kExceptionReports);
    });
    ASSERT_TRUE(testsupport::StepUntilDone(driver, read));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["report"], (Json{{"Message", "boom"}}));
    EXPECT_TRUE(reports[0]["userId"].is_null());

    // An unknown function name still completes its task, as faulted, so a caller is not left
    // waiting.
    const engine::Task<Json> unknown = client->Functions().Call("nothing", {});
    ASSERT_TRUE(testsupport::StepUntilDone(driver, unknown));
    EXPECT_TRUE(unknown.IsFaulted());
}

TEST(EmbeddedDocumentStore, ALogKeepsItsLatestEntries) {
    testsupport::TempFolder folder;
    adapters::EmbeddedDocumentStore store(folder.Path() / "db.sqlite3");
    // Entries 0 to 4 go in with a limit of 3: 0 and 1 are dropped, and 2, 3 and 4 remain, oldest
    // first. The limit counts per log, so the entry in the other log pushes nothing out.
    for (int i = 0; i < 5; ++i)
        store.Append("reports", {{"n", i}}, 3);
    store.Append("other", {{"n", 9}}, 3);
    const std::vector<Json> kept = store.ReadLog("reports");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front()["n"], 2);
    EXPECT_EQ(kept.back()["n"], 4);
}

// A file that is no database fails every call and is left as it was for whoever repairs it.
TEST(EmbeddedBackendThreaded, ADamagedDatabaseFileFailsItsCallsAndStaysAsItWas) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    testsupport::TempFolder folder;
    // The file has to be in place before the backend is made, so that the backend finds it when
    // the database called game is used.
    folder.Write("backend/databases/game.sqlite3", "not a database at all, but somebody's file");
    testsupport::EmbeddedBackend backend(e, folder.Path());
    auto client = backend.Connect("device");
    // Sign-in only has to finish here; the fault is expected from the read that needs the damaged
    // file.
    const auto signIn = client->Auth().SignInAnonymously();
    ASSERT_TRUE(testsupport::StepUntilDone(driver, signIn));
    const auto read = client->Database("game").Get("config/serverTime");
    ASSERT_TRUE(testsupport::StepUntilDone(driver, read));
    EXPECT_TRUE(read.IsFaulted());
    std::ifstream in(folder.Path() / "backend/databases/game.sqlite3");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not a database at all, but somebody's file");

    // This name would climb out of the databases folder: backend/databases/../escape.sqlite3 is
    // backend/escape.sqlite3. The call must fault and leave no file at that place.
    const auto badName = client->Database("../escape").Get("config/serverTime");
    ASSERT_TRUE(testsupport::StepUntilDone(driver, badName));
    EXPECT_TRUE(badName.IsFaulted());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "backend" / "escape.sqlite3"));
}

}  // namespace
