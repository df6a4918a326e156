#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/windows/WindowBase.h"
#include "online/profile/NameInputManager.h"

namespace game {

class ProfileService;

// The name window: Apply stores a valid typed name, close shows the stored one again. Until the
// profile exists nothing can be applied.
class ProfileNamePanel : public WindowBase {
public:
    static constexpr const char* kNotReady = "Profile is not ready yet";

    engine::Handle<NameInputManager> _nameInputManager;
    engine::Handle<engine::Button> _applyButton;
    engine::Handle<engine::Button> _closeButton;

    void Inject(const engine::Resolver& resolver) override;

    void Apply();
    void Cancel();

protected:
    void Start() override;
    // Follows whether the profile exists (the first sync may make it while the window is open).
    void Update() override;

private:
    ProfileService* _profileService = nullptr;
    std::optional<bool> ready_;
};

}  // namespace game
