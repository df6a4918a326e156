/*
 * Keeps a pending name and icon beside the stored profile. Changes touch the pending values and
 * raise events at once; the apply calls copy them into the user data if it exists. Initialize
 * loads the stored values, or waits for a data sync that has made a profile. The item calls turn
 * the save's equipped items into one entry per slot, and return them with or without a profile.
 */
#include "online/profile/ProfileService.h"

#include "infrastructure/save/SaveLoadService.h"
#include "online/firebase/FirebaseServicesManager.h"

namespace game {

namespace {

constexpr int kWearSlots = 3;

// Container values start at 1 and slots at 0, so container 1 fills slot 0 and container 3 fills
// slot 2. A slot with no list or nothing worn keeps a default UserItemsData, so the result has
// kWearSlots entries.
template <class Progress, class Fill>
std::vector<UserItemsData> Snapshot(const engine::Dictionary<ItemContainer, std::vector<Progress>>& opened,
                                    Fill fill) {
    std::vector<UserItemsData> slots(kWearSlots);
    for (int i = 0; i < kWearSlots; ++i) {
        const auto* list = opened.Find(static_cast<ItemContainer>(i + 1));
        if (!list)
            continue;
        for (const Progress& item : *list) {
            if (item.Equppied)
                slots[static_cast<size_t>(i)] = fill(item);  // a later worn one wins
        }
    }
    return slots;
}

}  // namespace

ProfileService::ProfileService(FirebaseServicesManager* firebase)
    : firebase_(firebase), data_(firebase ? firebase->ProfileService().GetDataProfile() : DataProfile{}) {}

void ProfileService::Initialize() {
    if (GetUserData()) {
        ApplyUserData();
        return;
    }
    if (!firebase_)
        return;
    dataSynced_ = firebase_->DataSynced().Subscribe([this] {
        if (!GetUserData())
            return;  // a sync that made no profile; wait for the next
        // Dropped before the values are applied, so later syncs do not overwrite a name or icon
        // being edited.
        dataSynced_.Reset();
        ApplyUserData();
    });
}

void ProfileService::Dispose() {
    dataSynced_.Reset();
}

UserData* ProfileService::GetUserData() const {
    return firebase_ ? firebase_->ProfileService().CurrentData() : nullptr;
}

std::string ProfileService::CurrentIcon() const {
    const UserData* user = GetUserData();
    return user ? data_.GetIcon(user->iconNum) : std::string();
}

void ProfileService::ChangeName(const std::string& name) {
    _currentName = name;
    nameChanged_.Raise(_currentName);
}

void ProfileService::ChangeIcon(int index) {
    _currentIconNum = index;
    iconChanged_.Raise(data_.GetIcon(index));
}

void ProfileService::ApplyName() {
    if (UserData* user = GetUserData())
        user->name = _currentName;
}

void ProfileService::ApplyIcon() {
    if (UserData* user = GetUserData())
        user->iconNum = _currentIconNum;
}

void ProfileService::Cancel() {
    if (GetUserData())
        ApplyUserData();
}

void ProfileService::ApplyUserData() {
    // Callers must have checked that the profile exists, as the pointer is dereferenced untested.
    const UserData& user = *GetUserData();
    // Both values are copied before the first event, so a listener that alters the profile cannot
    // change the icon still to be announced.
    const std::string name = user.name;
    const int icon = user.iconNum;
    ChangeName(name);
    ChangeIcon(icon);
}

std::vector<UserItemsData> ProfileService::UpdateItems() {
    GeneralData& general = *SaveLoadService::Storage().GeneralData;
    std::vector<UserItemsData> slots = Snapshot(general.OpenedItems, [](const ItemProgressData& item) {
        // The third field, filled with the rarity in UpdateMetaItems, is 0 here.
        return UserItemsData{static_cast<int>(item.ItemType), item.Level, 0};
    });
    if (UserData* user = GetUserData())
        user->itemsData = slots;
    return slots;
}

std::vector<UserItemsData> ProfileService::UpdateMetaItems() {
    GeneralData& general = *SaveLoadService::Storage().GeneralData;
    std::vector<UserItemsData> slots = Snapshot(general.MetaData.MetaOpenedItems, [](const MetaItemProgressData& item) {
        return UserItemsData{static_cast<int>(item.ItemType), item.Level, static_cast<int>(item.RarityType)};
    });
    if (UserData* user = GetUserData())
        user->metaItemsData = slots;
    return slots;
}

}  // namespace game
