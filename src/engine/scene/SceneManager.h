#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace engine {

class Container;
class Context;
class Engine;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Which context a scene's context reaches when its own lacks a binding.
struct ContextParent {
    enum Kind { App, ActiveScene, Named };
    Kind kind = App;
    std::string sceneName;  // with Named

    static ContextParent OfApp() { return {}; }
    static ContextParent OfActiveScene() { return {ActiveScene, {}}; }
    static ContextParent OfScene(std::string name) { return {Named, std::move(name)}; }
};

// How to make a scene, in this order: objects that exist before the bindings (a scene file's, not
// injected yet), the bindings (which may refer to those objects), then the rest. Roots join the scene
// being made and stay inactive until it activates; whatever `build` makes must be injected by it
// (instantiate through the context).
struct SceneDefinition {
    std::function<void(Context&)> create;
    std::function<void(Context&)> install;
    std::function<void(Context&)> build;
    ContextParent parent;
    int loadFrames = 2;  // frames the load takes before it can activate
};

// One asynchronous load: progress each frame, done once the new scene's starts have run.
class SceneLoadOperation {
public:
    const std::string& SceneName() const { return sceneName_; }
    LoadSceneMode Mode() const { return mode_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Raised once, when done (also on failure).
    Event<>& Completed() { return completed_; }
    // Completes when done; fails with the error when the load failed.
    Task<void> AsTask() const { return completion_.GetTask(); }

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int framesLeft_ = 0;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
    Event<> completed_;
    TaskCompletionSource<void> completion_;

    void Finish();
};

// Loads registered scenes alone or beside the loaded ones, with their contexts, in the order the
// game's start-up relies on.
class SceneManager {
public:
    SceneManager(Engine& engine, Container& container);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void Register(std::string name, SceneDefinition definition);
    bool IsRegistered(const std::string& name) const { return definitions_.count(name) > 0; }

    // Starts a load; it activates at the end of a later frame. An unknown scene fails at once.
    std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name, LoadSceneMode mode);

    Scene* FindLoaded(const std::string& name) const;
    Context* ContextOf(const Scene& scene) const;
    Container& GetContainer() const { return container_; }

    // Quit: the quit callbacks, the scenes torn down as for a single load, the kept objects, then
    // the app context.
    void Quit();

private:
    struct Loaded {
        Scene* scene;
        Context* context;
    };

    void Advance();
    void Activate(SceneLoadOperation& op);
    void TearDownScenes();

    Engine& engine_;
    Container& container_;
    std::map<std::string, SceneDefinition> definitions_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
    std::vector<Loaded> loaded_;  // load order
    Subscription phase_;
    bool quit_ = false;
};

}  // namespace engine
