#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/data/JsonText.h"
#include "infrastructure/save/records/UserData.h"
#include "online/profile/DataProfile.h"

namespace adapters {
class IDocumentDatabase;
}
namespace engine {
class IRandom;
}

namespace game {

class FirebaseAuthenticationService;

// The player's public profile document "users"/{user id}, kept in step with the saved profile, and
// the profiles of other players (cached for the run). Main thread.
class FirebaseProfileService {
public:
    static constexpr std::string_view USERS_COLLECTION = "users";

    FirebaseProfileService(FirebaseAuthenticationService& authentication, DataProfile dataProfile,
                           engine::IRandom& random)
        : authentication_(authentication), dataProfile_(std::move(dataProfile)), random_(random) {}

    void Initialize(adapters::IDocumentDatabase& database) { database_ = &database; }

    // Makes, restores or keeps the profile, stores it in the save and merges it into the document;
    // a failure is logged and ends the sync.
    engine::Task<void> SyncUserDataAsync();

    engine::Task<bool> CheckUserExists(std::string userId);
    engine::Task<bool> CheckUserExists();
    engine::Task<std::optional<UserData>> GetUserData(std::string userId);
    engine::Task<std::optional<UserData>> GetUserData();
    // The profiles of those ids that have one, in the order asked.
    engine::Task<std::vector<UserData>> GetUsersData(std::vector<std::string> userIds);

    // Single-field writes of the own document.
    engine::Task<void> CreateNewUser(UserData user);
    engine::Task<void> UpdateUserName(std::string name);
    engine::Task<void> UpdateUserIcon(int iconNum);
    engine::Task<void> UpdateUserItems(std::string field, std::vector<UserItemsData> items);

    // The saved profile once the backend start-up has initialised the service, else none.
    UserData* CurrentData() const;
    const DataProfile& GetDataProfile() const { return dataProfile_; }

    static engine::Json ToDocument(const UserData& user);
    // None (and a log line) for a document that is not a profile.
    static std::optional<UserData> FromDocument(const engine::Json& document, std::string_view id);

private:
    std::string PathOf(std::string_view userId) const;
    std::string SignedInUserId() const;
    adapters::IDocumentDatabase& Database() const;

    FirebaseAuthenticationService& authentication_;
    DataProfile dataProfile_;
    engine::IRandom& random_;
    adapters::IDocumentDatabase* database_ = nullptr;
    // Read on every sync; nothing sets it.
    bool _userExists = false;
    std::map<std::string, UserData> _usersCache;
};

}  // namespace game
