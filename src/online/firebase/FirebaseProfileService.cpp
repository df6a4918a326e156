/*
 * Keeps the signed-in player's profile in the save and in the document database in step, and reads
 * the profiles of other players. SyncUserDataAsync decides which side supplies the profile, then
 * writes the result to both. The single-field updates touch only the document, at a path built
 * from the signed-in id. GetUsersData fills and reads a cache that lives as long as the service.
 * Initialize must supply the database first; until then the reads and writes fail or return
 * nothing.
 */
#include "online/firebase/FirebaseProfileService.h"

#include <algorithm>

#include "adapters/backend/DocumentDatabase.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/firebase/FirebaseAuthenticationService.h"

namespace game {

using engine::Console;

namespace {

std::string Message(const std::exception& e) {
    return e.what();
}

}  // namespace

UserData* FirebaseProfileService::CurrentData() const {
    if (!database_)
        return nullptr;
    // Read anew each time: the saved record is the profile, whenever the save was loaded.
    return &SaveLoadService::Storage().GeneralData->UserData;
}

std::string FirebaseProfileService::PathOf(std::string_view userId) const {
    return std::string(USERS_COLLECTION) + "/" + std::string(userId);
}

// Used by the writes that let their errors reach the caller; the other methods test the pointer
// inside their own try blocks so that the error is logged there.
adapters::IDocumentDatabase& FirebaseProfileService::Database() const {
    if (!database_)
        throw engine::TaskError("the profile service is not initialized");
    return *database_;
}

// An empty id is refused like a missing one, since PathOf would turn it into "users/", which names
// no document.
std::string FirebaseProfileService::SignedInUserId() const {
    const std::optional<std::string> id = authentication_.UserId();
    if (!id || id->empty())
        throw engine::TaskError("no signed-in user");
    return *id;
}

engine::Json FirebaseProfileService::ToDocument(const UserData& user) {
    return engine::ToJsonTree(user);
}

// Only a parseError rejects the document; nothing else the read may report is looked at here.
std::optional<UserData> FirebaseProfileService::FromDocument(const engine::Json& document, std::string_view id) {
    UserData user;
    const engine::JsonReadResult read =
        engine::ReadJsonTree(document, user, {.source = "users/" + std::string(id), .keepPartial = true});
    if (!read.parseError.empty())
        return std::nullopt;
    return user;
}

// An empty saved name marks a save without a profile. With no document it gets the default icon
// and name; with a document it is replaced by the stored profile. A save that has a name wins in
// both cases, and its fields are written over those of the document.
engine::Task<void> FirebaseProfileService::SyncUserDataAsync() {
    try {
        const std::string userId = SignedInUserId();
        if (!database_)
            throw engine::TaskError("the profile service is not initialized");
        const bool exists = co_await CheckUserExists(userId);
        UserData& saved = SaveLoadService::Storage().GeneralData->UserData;
        if (!exists && saved.name.empty()) {
            UserData user;
            user.id = userId;
            user.iconNum = dataProfile_.DefaultIconNum();
            user.name = dataProfile_.DefaultName(random_);
            saved = std::move(user);
        } else if (exists && saved.name.empty()) {
            // The saved reference is not used after this wait; the record is looked up again
            // through Storage() once the read is done.
            std::optional<UserData> stored = co_await GetUserData(userId);
            // GetUserData gives none for a failed read as well. Going on would merge the empty
            // saved profile over the player's existing document.
            if (!stored)
                throw engine::TaskError("the profile document of " + userId + " could not be read");
            // Kept in the save too, so edits of this run outlive an upload that does not get through.
            SaveLoadService::Storage().GeneralData->UserData = std::move(*stored);
        }
        // A profile without a document keeps its name, icon and items; either way it is this user's.
        UserData& current = SaveLoadService::Storage().GeneralData->UserData;
        current.id = userId;
        co_await database_->Set(PathOf(userId), ToDocument(current), true);
    } catch (const std::exception& e) {
        Console::LogError("FirebaseProfileService: profile sync failed: " + Message(e));
    }
}

// A failed read is thrown on and not answered with false, because SyncUserDataAsync would then
// take an existing player for a new one and could write default values over the profile.
engine::Task<bool> FirebaseProfileService::CheckUserExists(std::string userId) {
    std::string failure;
    try {
        if (!database_)
            throw engine::TaskError("the profile service is not initialized");
        const adapters::DocumentSnapshot snapshot = co_await database_->Get(PathOf(userId));
        co_return snapshot.exists;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Console::LogError("Error checking user existence: " + failure);
    throw engine::TaskError(failure);
}

engine::Task<bool> FirebaseProfileService::CheckUserExists() {
    co_return co_await CheckUserExists(SignedInUserId());
}

// None stands for a missing document, an unreadable one and a failed read alike; only the log
// tells a failed read from a missing document.
engine::Task<std::optional<UserData>> FirebaseProfileService::GetUserData(std::string userId) {
    try {
        if (!database_)
            throw engine::TaskError("the profile service is not initialized");
        const adapters::DocumentSnapshot snapshot = co_await database_->Get(PathOf(userId));
        if (!snapshot.exists)
            co_return std::nullopt;
        co_return FromDocument(snapshot.data, userId);
    } catch (const std::exception& e) {
        Console::LogError("Error getting user data: " + Message(e));
    }
    co_return std::nullopt;
}

engine::Task<std::optional<UserData>> FirebaseProfileService::GetUserData() {
    co_return co_await GetUserData(SignedInUserId());
}

// Looks up just the ids that are not cached, then builds the answer from the cache. For A, B, A
// with B cached, one read is made for A and the result is A, B, A: a repeated id is read once but
// returned each time. Ids without a profile are left out, so positions in the result need not
// match those in userIds.
engine::Task<std::vector<UserData>> FirebaseProfileService::GetUsersData(std::vector<std::string> userIds) {
    std::vector<UserData> result;
    try {
        if (userIds.empty())
            co_return result;
        if (!database_)
            throw engine::TaskError("the profile service is not initialized");
        std::vector<std::string> missing;
        for (const std::string& id : userIds) {
            if (!_usersCache.contains(id) && std::find(missing.begin(), missing.end(), id) == missing.end())
                missing.push_back(id);
        }
        // Filled in the order of missing, so reads[i] belongs to missing[i]; the warning below
        // depends on that to name the right user.
        std::vector<engine::Task<adapters::DocumentSnapshot>> reads;
        for (const std::string& id : missing)
            reads.push_back(database_->Get(PathOf(id)));
        for (size_t i = 0; i < reads.size(); ++i) {
            try {
                const adapters::DocumentSnapshot snapshot = co_await reads[i];
                // Another call may have cached the same user while this one was waiting; the entry
                // already there is kept. Absent users are not cached, so they are asked for again
                // next time.
                if (!snapshot.exists || _usersCache.contains(snapshot.id))
                    continue;
                if (std::optional<UserData> user = FromDocument(snapshot.data, snapshot.id))
                    _usersCache[snapshot.id] = std::move(*user);
            } catch (const std::exception& e) {
                // One failed read costs only its own user; the loop goes on with the rest.
                Console::LogWarning("Failed to fetch user " + missing[i] + ": " + Message(e));
            }
        }
        for (const std::string& id : userIds) {
            if (const auto it = _usersCache.find(id); it != _usersCache.end())
                result.push_back(it->second);
        }
    } catch (const std::exception& e) {
        Console::LogError("Error getting users data: " + Message(e));
        result.clear();
    }
    co_return result;
}

engine::Task<void> FirebaseProfileService::CreateNewUser(UserData user) {
    const std::string userId = SignedInUserId();
    // The id field comes from the argument and becomes JSON null when unset, while the document
    // path always uses the signed-in user.
    engine::Json document = {{"id", user.id ? engine::Json(*user.id) : engine::Json()},
                             {"name", user.name},
                             {"iconNum", user.iconNum}};
    co_await Database().Set(PathOf(userId), std::move(document));
}

// Changes the document but not the saved profile, and lets a failure reach the caller;
// UpdateUserIcon does the same.
engine::Task<void> FirebaseProfileService::UpdateUserName(std::string name) {
    engine::Json fields = {{"name", std::move(name)}};
    co_await Database().Update(PathOf(SignedInUserId()), std::move(fields));
}

engine::Task<void> FirebaseProfileService::UpdateUserIcon(int iconNum) {
    engine::Json fields = {{"iconNum", iconNum}};
    co_await Database().Update(PathOf(SignedInUserId()), std::move(fields));
}

engine::Task<void> FirebaseProfileService::UpdateUserItems(std::string field, std::vector<UserItemsData> items) {
    try {
        // The inner braces form a key and value pair, giving an object with one key named by
        // field; the merge leaves the other lists in the document alone.
        engine::Json fields = {{field, engine::ToJsonTree(items)}};
        co_await Database().Set(PathOf(SignedInUserId()), std::move(fields), true);
    } catch (const std::exception& e) {
        Console::LogError("UpdateUserItems failed: " + Message(e));
    }
}

}  // namespace game
