#include "infrastructure/starters/MetaBossStarter.h"

#include "engine/di/Context.h"
#include "infrastructure/windows/UIManager.h"

namespace game {

void MetaBossStarter::Inject(const engine::Resolver& resolver) {
    SavingStarter::Inject(resolver);
    uiManager_ = resolver.TryResolve<UIManager>();
}

void MetaBossStarter::Awake() {
    // The arena skills, equipment, the boss and the hero follow as their services arrive.
    if (uiManager_) {
        uiManager_->CreateUIRoot();
        uiManager_->CreateContainers();
    }
}

}  // namespace game
