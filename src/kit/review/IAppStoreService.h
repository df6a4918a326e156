#pragma once

namespace engine {
class Component;
}

namespace kit {

// The store's rating dialog, as the kit and the game ask for it.
class IAppStoreService {
public:
    virtual ~IAppStoreService() = default;
    // The flow runs as a routine on the host component.
    virtual void ShowRateUsDialog(engine::Component& host) = 0;
};

}  // namespace kit
