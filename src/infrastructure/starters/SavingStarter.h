#pragma once

#include "engine/scene/Component.h"

namespace engine {
class IWallClock;
}

namespace game {

class IBackendSync;
class SaveLoadService;

// What the level and boss starters share: the game uploads its records and saves when it goes to the
// background, saves when it comes back, notes the time, uploads and saves when it is closed, and notes
// the time whenever the scene stops.
class SavingStarter : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDisable() override;

    // Coming back, before the save.
    virtual void OnReturnFromBackground() {}

    SaveLoadService& SaveLoad() const { return *saveLoad_; }

private:
    void StoreLastDate();
    void SyncData();

    SaveLoadService* saveLoad_ = nullptr;
    const engine::IWallClock* clock_ = nullptr;
    // Bound when the game runs with its backend.
    IBackendSync* backendSync_ = nullptr;
};

}  // namespace game
