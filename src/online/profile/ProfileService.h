#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/save/records/UserData.h"
#include "online/profile/DataProfile.h"

namespace game {

class FirebaseServicesManager;

// The scene's view of the player's public profile: the name and icon being edited (shown at once
// through NameChanged and IconChanged), stored into the profile only on apply, and the worn-items
// snapshot. The profile reaches the backend with the next profile sync. Main thread.
class ProfileService : public engine::IInitializable, public engine::IDisposable {
public:
    // Without a backend owner (a scene run without the online layer) there is never a profile.
    explicit ProfileService(FirebaseServicesManager* firebase);

    // Shows the stored name and icon now, or once the first sync has made the profile.
    void Initialize() override;
    void Dispose() override;

    const DataProfile& Data() const { return data_; }
    // None until the backend start-up has set the profile.
    UserData* GetUserData() const;
    bool HasProfile() const { return GetUserData() != nullptr; }
    // The stored icon; empty without a profile.
    std::string CurrentIcon() const;
    const std::string& GetIcon(int index) const { return data_.GetIcon(index); }
    const std::string& PendingName() const { return _currentName; }
    int PendingIconNum() const { return _currentIconNum; }

    void ChangeName(const std::string& name);
    void ChangeIcon(int index);
    void ApplyName();
    void ApplyIcon();
    // Shows the stored name and icon again.
    void Cancel();

    // Snapshots of what is worn now into the profile (nothing is uploaded here).
    std::vector<UserItemsData> UpdateItems();
    std::vector<UserItemsData> UpdateMetaItems();

    engine::Event<const std::string&>& NameChanged() { return nameChanged_; }
    // With the icon's sprite name.
    engine::Event<const std::string&>& IconChanged() { return iconChanged_; }

private:
    void ApplyUserData();

    FirebaseServicesManager* firebase_;
    DataProfile data_;
    std::string _currentName;
    int _currentIconNum = 0;
    engine::Event<const std::string&> nameChanged_;
    engine::Event<const std::string&> iconChanged_;
    engine::Subscription dataSynced_;  // the scene's: it ends with the service
};

}  // namespace game
