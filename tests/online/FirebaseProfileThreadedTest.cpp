/*
 * Checks how the player's profile is kept in step between the local save and its document in the
 * database. ProfileOnBackend signs in on an embedded backend, takes the database from that sign-in
 * and hands it to the profile service; the tests then fill the document or the save, run the sync
 * and compare both sides. The failing read and the profiles of other players use fakes instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/OnlineFakes.h"
#include "online/firebase/FirebaseAuthenticationService.h"
#include "online/firebase/FirebaseProfileService.h"
#include "support/BackendHarness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using game::SaveLoadService;
using game::UserData;

game::DataProfile TestProfile() {
    game::DataProfile data;
    // Three icons make 0 to 2 the valid indices, and the default index 1 is B.
    data._icons = {"A", "B", "C"};
    data._defaultName = "Goblin";
    data._defaultIconNum = 1;
    return data;
}

UserData& Saved() {
    return SaveLoadService::Storage().GeneralData->UserData;
}

// The profile service on the embedded backend, signed in as one device.
struct ProfileOnBackend {
    ProfileOnBackend() {
        SaveLoadService::ResetStorage();
        // The finished task yields the database that the profile service needs, so it is driven to
        // its end before Initialize is called on the profile.
        const engine::Task<adapters::IDocumentDatabase*> started = auth.Initialize();
        EXPECT_TRUE(testsupport::StepUntilDone(driver, started));
        database = started.Result();
        profile.Initialize(*database);
    }
    ~ProfileOnBackend() { SaveLoadService::ResetStorage(); }

    std::string UserId() const { return *auth.UserId(); }
    template <typename T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(testsupport::StepUntilDone(driver, task));
        return task.Result();
    }
    std::optional<adapters::DocumentSnapshot> Document() {
        // Reads the database directly, past the profile service, to see what was really stored.
        adapters::DocumentSnapshot s = Await(database->Get("users/" + UserId()));
        return s.exists ? std::optional(s) : std::nullopt;
    }

    engine::Engine e;
    engine::VirtualClockDriver driver{e};
    // Declared ahead of the backend, so the folder outlives the backend that works in it.
    testsupport::TempFolder folder;
    testsupport::EmbeddedBackend backend{e, folder.Path()};
    std::unique_ptr<adapters::EmbeddedBackendClient> client = backend.Connect("device");
    onlinetest::FakeSdk sdk;
    game::FirebaseAuthenticationService auth{sdk, *client};
    game::FirebaseProfileService profile{auth, TestProfile(), e.Random()};
    adapters::IDocumentDatabase* database = nullptr;
};

TEST(FirebaseProfileThreaded, TheProfileSyncTable) {
    // The save wins when both sides have a name, the document fills in when the saved name is
    // empty, and the default is drawn when neither has one. The icon comes from the same source as
    // the name.
    const struct {
        const char* name;
        std::optional<std::string> documentName;  // a document stored before, with icon 2
        std::string savedName;                    // with icon 5 when not empty
        std::string expectName;                   // "" for the default name
        int expectIcon;
    } cases[] = {
        {"a new player gets the default name and icon", std::nullopt, "", "", 1},
        {"a saved profile without a document keeps its name", std::nullopt, "Zog", "Zog", 5},
        {"an empty saved name is restored from the document", "Grub", "", "Grub", 2},
        {"a saved name replaces the document's", "Grub", "Zog", "Zog", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Building this resets the save, so the save is filled after it.
        ProfileOnBackend f;
        if (c.documentName)
            f.Await(f.database->Set("users/" + f.UserId(),
                                    {{"id", f.UserId()}, {"name", *c.documentName}, {"iconNum", 2}}));
        if (!c.savedName.empty()) {
            Saved().name = c.savedName;
            // Lies beyond the three icons of the test profile and is kept all the same: the sync
            // does not clamp it.
            Saved().iconNum = 5;
            Saved().itemsData[1] = {7, 3, 0};
        }
        f.Await(f.profile.SyncUserDataAsync());

        const UserData& saved = Saved();
        EXPECT_EQ(saved.id, f.UserId());
        EXPECT_EQ(saved.iconNum, c.expectIcon);
        if (c.expectName.empty()) {
            ASSERT_TRUE(saved.name.starts_with("Goblin"));
            // Goblin has six letters, so what follows is the drawn number.
            const int number = std::stoi(saved.name.substr(6));
            EXPECT_TRUE(number >= 1 && number <= 999) << saved.name;
        } else {
            EXPECT_EQ(saved.name, c.expectName);
        }
        // This is the saved object itself and not a copy, so later changes to the save show
        // through it.
        EXPECT_EQ(f.profile.CurrentData(), &saved);
        const auto document = f.Document();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->data.at("name"), saved.name);
        EXPECT_EQ(document->data.at("iconNum"), saved.iconNum);
        // The documents stored above have no itemsData, so three entries here show that the sync
        // writes the document back even when the name was restored from it.
        EXPECT_EQ(document->data.at("itemsData").size(), 3u);
        if (!c.savedName.empty()) {
            EXPECT_EQ(document->data.at("itemsData")[1].at("index"), 7);
        }
    }
}

TEST(FirebaseProfileThreaded, AFailedExistenceCheckWritesNothingAndKeepsTheSave) {
    ProfileOnBackend f;
    onlinetest::FakeDatabase broken;
    broken.failReadsWith = "unavailable";
    f.profile.Initialize(broken);
    testsupport::LogCapture log;
    f.Await(f.profile.SyncUserDataAsync());
    EXPECT_TRUE(log.Contains("Error checking user existence: unavailable"));
    // A failed read must not pass for a missing document, or a default profile could be written
    // over a real one.
    EXPECT_TRUE(broken.documents.empty());
    EXPECT_EQ(Saved().name, "");
    EXPECT_FALSE(Saved().id);
}

TEST(FirebaseProfile, OtherPlayersComeInTheOrderAskedAndAreReadOnce) {
    engine::Engine e;
    onlinetest::FakeSdk sdk;
    onlinetest::FakeBackend backend;
    game::FirebaseAuthenticationService auth(sdk, backend);
    game::FirebaseProfileService profile(auth, TestProfile(), e.Random());
    backend.database.documents["users/a"] = {{"id", "a"}, {"name", "Ann"}};
    backend.database.documents["users/c"] = {{"id", "c"}, {"name", "Cid"}};
    profile.Initialize(backend.database);

    auto names = [](const std::vector<UserData>& users) {
        std::vector<std::string> out;
        for (const UserData& u : users)
            out.push_back(u.name);
        return out;
    };
    const auto first = profile.GetUsersData({"c", "b", "a"});
    // The fake answers at once, so the task is done without stepping the engine.
    ASSERT_TRUE(first.IsDone());
    // No document exists for b and it is left out, so the result can be shorter than the request
    // and cannot be matched to it by position.
    EXPECT_EQ(names(first.Result()), (std::vector<std::string>{"Cid", "Ann"}));
    // One read for each id asked, the missing b included. The second call finds both players
    // already read and adds none.
    EXPECT_EQ(backend.database.reads, 3);
    const auto again = profile.GetUsersData({"a", "c"});
    EXPECT_EQ(names(again.Result()), (std::vector<std::string>{"Ann", "Cid"}));
    EXPECT_EQ(backend.database.reads, 3);
}

TEST(DataProfile, IconsClampAndTheDefaultNameIsDrawnAnew) {
    const game::DataProfile data = TestProfile();
    // An index out of range goes to the nearest end: -1 to the first icon and 3 to the last.
    EXPECT_EQ(data.GetIcon(-1), "A");
    EXPECT_EQ(data.GetIcon(3), "C");
    EXPECT_EQ(data.GetDefaultIcon(), "B");
    engine::SeededRandom random(7);
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.insert(data.DefaultName(random));
    EXPECT_GT(names.size(), 1u);
}

}  // namespace
