#include "infrastructure/scenes/ISceneLoadGate.h"

#include "kit/core/Zelvanto.h"

namespace game {

bool SceneLoadGate::KitInitialized() const {
    return kit::Zelvanto::Initialized();
}

bool SceneLoadGate::MediationReady() const {
    if (kit::Zelvanto::AdsStartup().MediationSettled())
        return true;
    // The game's own SDK start may have started it, and switched-off ads start nothing.
    if (!kit::Zelvanto::Installed())
        return false;
    const auto& mediation = kit::Zelvanto::Dependencies().ads.mediation;
    return (mediation && mediation->IsInitialized()) || kit::Zelvanto::IsAdsDisabled();
}

bool SceneLoadGate::ConsentFinished() const {
    return kit::Zelvanto::AdsStartup().ConsentFinished();
}

bool SceneLoadGate::ConsentFormShown() const {
    return kit::Zelvanto::AdsStartup().consent == kit::AdsStartupState::Consent::FormShown;
}

}  // namespace game
