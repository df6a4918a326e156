#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace adapters {
class IHaptics;
}

namespace game {

class SaveLoadService;
class SceneLoader;

// Whether a game starts with its tutorial; bound in the app's context by a run that says.
struct TutorialSetting {
    bool Enabled = true;
};

// The first scene's entry: loads the save and asks for the stored level with the arena beside it.
class GameBootstrap : public engine::Component {
public:
    static constexpr const char* kFirstLevelScene = "Story_Location_1";

    // While off, every guide step counts as done. Switched on when the bootstrap starts, unless the
    // app's tutorial setting says otherwise.
    static inline bool EnableTutorial = false;

    void Inject(const engine::Resolver& resolver) override;

    // The stored level's scene; the first level when the build has no scene of that name.
    std::string LevelSceneToLoad() const;

protected:
    void Awake() override;
    void Start() override;

private:
    SaveLoadService* saveLoad_ = nullptr;
    SceneLoader* sceneLoader_ = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
    bool tutorial_ = true;
};

}  // namespace game
