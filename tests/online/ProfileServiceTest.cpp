/*
 * Checks the rules a player name has to pass and how the profile service shows, edits and stores
 * the name, the icon and the worn items. The fixture puts the service over a backend manager built
 * on fakes, and two subscriptions append the raised names and icons to vectors that the tests
 * compare. The save storage is static and shared between tests, so it is reset before and after
 * each one. Whether the backend starts before or after the service is initialized decides if a
 * profile exists at that moment or comes with the first sync.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/RandomBytes.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/OnlineFakes.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/profile/NameValidator.h"
#include "online/profile/ProfileService.h"

namespace {

using game::UserItemsData;

TEST(NameValidator, TheNameRules) {
    // Both limits are inclusive: four and ten characters pass, eleven fail. The blank check comes
    // before the length check, so three spaces give the empty-name message and not the minimum
    // one. Nine letters and an emoji count as 9 + 2 = 11 and are refused.
    const game::NameValidator validator(4, 10);
    const struct {
        const char* name;
        bool valid;
        // A name that is too long is refused with an empty text, so a caller has to look at the
        // result and not at the message.
        const char* message;
    } cases[] = {
        {"", false, "Name cannot be empty"},
        {"   ", false, "Name cannot be empty"},
        {"\t \xC2\xA0", false, "Name cannot be empty"},  // a no-break space is blank too
        {"abc", false, "Minimum of 4 characters"},
        {" ab ", true, ""},  // not trimmed: four characters
        {"abcd", true, ""},
        {"abcdefghij", true, ""},
        {"abcdefghijk", false, ""},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true, ""},  // four two-byte letters are four characters
        {"ab\xF0\x9F\x98\x80", true, ""},                // an emoji counts as two
        {"abcdefghi\xF0\x9F\x98\x80", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand to prove that Validate overwrites the text even when the name is
        // valid.
        std::string message = "stale";
        EXPECT_EQ(validator.Validate(c.name, message), c.valid);
        EXPECT_EQ(message, c.message);
    }
}

// A level's profile service over a backend owner on a signed-in fake.
class ProfileServiceTest : public ::testing::Test {
protected:
    ProfileServiceTest() {
        game::SaveLoadService::ResetStorage();
        game::RegisterGameContent(content);
        backend.auth.current = adapters::BackendUser{"me", true};
        firebase = std::make_unique<game::FirebaseServicesManager>(sdk, backend, e, resources, randomBytes);
        service = std::make_unique<game::ProfileService>(firebase.get());
        // Subscribed before any test calls Initialize, so names and icons raised during it are
        // recorded too.
        names = service->NameChanged().Subscribe([this](const std::string& name) { shownNames.push_back(name); });
        icons = service->IconChanged().Subscribe([this](const std::string& icon) { shownIcons.push_back(icon); });
    }
    // The service was given a raw pointer to the manager, so it has to go first.
    ~ProfileServiceTest() override {
        service.reset();
        firebase.reset();
        game::SaveLoadService::ResetStorage();
    }
    // One second of virtual time lets the start and the first sync finish. A failed ASSERT leaves
    // this helper and not the test that called it.
    void StartBackend() {
        firebase->Initialize();
        driver.RunFor(1);
        ASSERT_EQ(firebase->State(), game::BackendState::Ready);
    }
    static game::GeneralData& General() { return *game::SaveLoadService::Storage().GeneralData; }

    // Members are built in this order and destroyed in reverse: the engine and the registry come
    // before what is constructed from them, and the fakes before the manager that uses them.
    engine::Engine e;
    engine::VirtualClockDriver driver{e};
    engine::ContentRegistry content;
    engine::ResourceStore resources{engine::ResourceStore::DefaultRoot(), content};
    engine::SeededRandomBytes randomBytes;
    onlinetest::FakeSdk sdk;
    onlinetest::FakeBackend backend;
    std::unique_ptr<game::FirebaseServicesManager> firebase;
    std::unique_ptr<game::ProfileService> service;
    engine::Subscription names, icons;
    std::vector<std::string> shownNames, shownIcons;
};

TEST_F(ProfileServiceTest, TheNameAppearsOnceTheFirstSyncHasMadeTheProfile) {
    service->Initialize();
    EXPECT_FALSE(service->HasProfile());
    EXPECT_TRUE(shownNames.empty());

    service->ChangeName("Early");
    service->ApplyName();  // no profile: nothing to store
    service->Cancel();
    // The edit is shown even without a profile, but Cancel adds nothing, as there is no stored
    // name to go back to.
    EXPECT_EQ(shownNames, std::vector<std::string>{"Early"});

    StartBackend();
    ASSERT_TRUE(service->HasProfile());
    const std::string made = General().UserData.name;
    EXPECT_TRUE(made.starts_with("Goblin")) << made;
    // The sync adds exactly one name to the earlier "Early".
    ASSERT_EQ(shownNames.size(), 2u);
    EXPECT_EQ(shownNames.back(), made);
    EXPECT_EQ(shownIcons.back(), service->CurrentIcon());
}

TEST_F(ProfileServiceTest, AServiceOfAnEndedSceneNoLongerWaitsForTheSync) {
    service->Initialize();
    // Dispose has to end the wait for the sync, because the manager outlives the service here.
    service->Dispose();
    service.reset();
    StartBackend();  // a raise of DataSynced would reach a dead service
    EXPECT_TRUE(shownNames.empty());
}

TEST_F(ProfileServiceTest, EditsShowAtOnceAndAreStoredOnlyOnApply) {
    StartBackend();
    service->Initialize();
    // Written straight into the save to give Cancel known values to return to; the lists are then
    // cleared of what Initialize raised.
    General().UserData.name = "Stored";
    General().UserData.iconNum = 1;
    shownNames.clear();
    shownIcons.clear();

    service->ChangeName("Typed");
    service->ChangeIcon(2);
    EXPECT_EQ(General().UserData.name, "Stored");
    // Cancel raises the stored values again, so each list holds the edit followed by the stored
    // value.
    service->Cancel();
    EXPECT_EQ(shownNames, (std::vector<std::string>{"Typed", "Stored"}));
    EXPECT_EQ(shownIcons, (std::vector<std::string>{service->GetIcon(2), service->GetIcon(1)}));

    service->ChangeName("Kept");
    service->ChangeIcon(2);
    service->ApplyName();
    service->ApplyIcon();
    EXPECT_EQ(General().UserData.name, "Kept");
    EXPECT_EQ(General().UserData.iconNum, 2);
    EXPECT_EQ(service->CurrentIcon(), service->GetIcon(2));
}

TEST_F(ProfileServiceTest, TheWornItemsSnapshot) {
    StartBackend();
    auto& opened = General().OpenedItems;
    opened[game::ItemContainer::Head] = {};
    game::ItemProgressData first, second, bare;
    first.ItemType = game::ItemType::Cowboy_Hat;
    first.Equppied = true;
    first.Level = 3;
    second.ItemType = game::ItemType::Citizen_Hat;
    second.Equppied = true;
    second.Level = 7;
    bare.ItemType = game::ItemType::Blacksmith_Apron;
    opened[game::ItemContainer::Head] = {first, second};  // two worn in one list: the later wins
    opened[game::ItemContainer::Body] = {bare};            // owned, not worn
    game::MetaItemProgressData sword;
    sword.ItemType = game::EquipmentType::Sword;
    sword.RarityType = game::RarityType::Epic;
    sword.Level = 12;
    sword.Equppied = true;
    General().MetaData.MetaOpenedItems[game::ItemContainer::Hand] = {sword};

    const std::vector<UserItemsData> items = service->UpdateItems();
    // The result has a fixed place per slot, with a default entry where nothing is worn. Both hats
    // are marked as worn, so level 7 of the second replaces level 3 of the first; the last number,
    // the rarity, stays 0 for these items.
    const std::vector<UserItemsData> expected = {{static_cast<int>(game::ItemType::Citizen_Hat), 7, 0}, {}, {}};
    EXPECT_EQ(items, expected);
    // The snapshot is returned and also written to the user data, so both have to match.
    EXPECT_EQ(General().UserData.itemsData, expected);

    // The sword lands in the third place although the other slots are empty: the position tells
    // the slot.
    const std::vector<UserItemsData> meta = {{}, {}, {static_cast<int>(game::EquipmentType::Sword), 12,
                                                     static_cast<int>(game::RarityType::Epic)}};
    EXPECT_EQ(service->UpdateMetaItems(), meta);
    EXPECT_EQ(General().UserData.metaItemsData, meta);
}

}  // namespace
