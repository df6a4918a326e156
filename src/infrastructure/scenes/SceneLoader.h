#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/enums/AdditiveActionId.h"
#include "infrastructure/scenes/ISceneLoadGate.h"
#include "infrastructure/scenes/SceneLoaderSettings.h"

namespace engine {
class Engine;
}

namespace game {

// The one way the game changes scenes: alone or beside the loaded ones, behind the loading screen,
// never before the gate is open. A whole-app service; the loads run in the app's task scope, so the
// scene that asked for one may go while it runs. Main thread.
class SceneLoader {
public:
    static constexpr double kGateStepSeconds = 0.1;
    static constexpr std::string_view kMetaScene = "Meta";

    SceneLoader(engine::Engine& engine, engine::SceneManager& scenes, const ISceneLoadGate& gate,
                const SceneLoaderSettings& settings);

    // With the caller's show flag when a load begins, with false when it has ended.
    engine::Event<bool, engine::LoadSceneMode>& OnLoaded() { return onLoaded_; }
    // The engine's progress, once per frame while a scene loads.
    engine::Event<float>& ProgressChanged() { return progressChanged_; }
    engine::Event<AdditiveActionId>& OnAdditiveSceneLoaded() { return onAdditiveSceneLoaded_; }
    // Set by the comic window while a strip is shown; the loader does not read it.
    bool IsStop = true;

    bool HasScene(const std::string& name) const { return scenes_.IsRegistered(name); }

    // Not awaited: each runs on by itself.
    void Load(const std::string& name);
    void LoadWithAdditive(const std::string& main, const std::string& additive, AdditiveActionId id);

    // True once loaded. A failure (an unknown scene, say) is logged, hides the loading screen,
    // wakes the outgoing scene again and gives false; the task itself never fails.
    engine::Task<bool> LoadAdditiveSceneAsync(const std::string& name, AdditiveActionId id);
    engine::Task<bool> LoadSceneAsync(const std::string& name, engine::LoadSceneMode mode, bool show);

private:
    engine::Task<bool> RunLoad(std::string name, engine::LoadSceneMode mode, bool show);
    engine::Task<bool> RunAdditive(std::string name, AdditiveActionId id);
    engine::Task<void> RunWithAdditive(std::string main, std::string additive, AdditiveActionId id);
    engine::Task<void> WaitForGate(std::string name);
    // The scenes a single load replaces stop updating at once: their objects are switched off and
    // their services take no ticks.
    struct Frozen {
        std::string scene;
        std::vector<engine::Handle<engine::GameObject>> roots;  // those that were active
    };
    std::vector<Frozen> FreezeOutgoing();
    void Thaw(const std::vector<Frozen>& frozen);
    double Now() const;

    engine::Engine& engine_;
    engine::SceneManager& scenes_;
    const ISceneLoadGate& gate_;
    SceneLoaderSettings settings_;
    engine::Event<bool, engine::LoadSceneMode> onLoaded_;
    engine::Event<float> progressChanged_;
    engine::Event<AdditiveActionId> onAdditiveSceneLoaded_;
};

}  // namespace game
