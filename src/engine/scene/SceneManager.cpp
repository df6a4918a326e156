/*
 * Carries scene loads from request to activation, and shuts everything down on quit. LoadAsync
 * queues an operation, Advance counts it down once per SceneActivation phase, and Activate builds
 * the context and scene, runs the starts and finishes the operation. The definitions are looked up
 * by name at each of these stages. The loaded list pairs each scene with its context, for lookups
 * and for ending contexts in reverse load order.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/async/TaskScheduler.h"
#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"

namespace engine {

// The error text decides the outcome, so it must be set before this call. A failed load keeps the
// progress it had reached. The event comes last, so its listeners already see the operation as
// done.
void SceneLoadOperation::Finish() {
    progress_ = error_.empty() ? 1.0f : progress_;
    done_ = true;
    if (error_.empty()) {
        completion_.TrySetResult();
    } else {
        completion_.TrySetError(error_);
    }
    completed_.Raise();
}

SceneManager::SceneManager(Engine& engine, Container& container) : engine_(engine), container_(container) {
    phase_ = engine_.OnPhase(FramePhase::SceneActivation, [this] { Advance(); });
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneDefinition definition) {
    // Registering a name again replaces its definition, also for loads still pending.
    definitions_[std::move(name)] = std::move(definition);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName_ = name;
    op->mode_ = mode;
    auto it = definitions_.find(name);
    if (it == definitions_.end() || quit_) {
        op->error_ = quit_ ? "the application is quitting" : "Scene '" + name + "' is not registered";
        Console::LogError(op->error_);
        // Reported at the end of the frame, like any other completion.
        engine_.MainThread().Post([op] { op->Finish(); });
        return op;
    }
    // At least one Advance pass, even when loadFrames is zero or negative.
    op->framesLeft_ = std::max(1, it->second.loadFrames);
    pending_.push_back(op);
    return op;
}

Scene* SceneManager::FindLoaded(const std::string& name) const {
    for (const Loaded& l : loaded_) {
        if (l.scene->Name() == name) return l.scene;
    }
    return nullptr;
}

Context* SceneManager::ContextOf(const Scene& scene) const {
    for (const Loaded& l : loaded_) {
        if (l.scene == &scene) return l.context;
    }
    return nullptr;
}

void SceneManager::Advance() {
    // Each load has its own sequence; those that became ready activate in request order.
    std::vector<std::shared_ptr<SceneLoadOperation>> ready;
    for (auto& op : pending_) {
        --op->framesLeft_;
        const int total = std::max(1, definitions_[op->sceneName_].loadFrames);
        // With loadFrames 2 this gives 0.45, then 0.9; the last tenth is left for Finish, after
        // activation.
        op->progress_ = 0.9f * static_cast<float>(total - std::max(op->framesLeft_, 0)) / static_cast<float>(total);
        if (op->framesLeft_ <= 0) ready.push_back(op);
    }
    // Ready loads leave the queue before any activates, because activation runs scene code that
    // may call LoadAsync and add to pending_.
    std::erase_if(pending_, [](const auto& op) { return op->framesLeft_ <= 0; });
    for (auto& op : ready) Activate(*op);
}

void SceneManager::TearDownScenes() {
    // Every object first (children first), then the contexts, latest first so children end before
    // their parents.
    std::vector<Loaded> old = std::move(loaded_);
    loaded_.clear();
    // Gathered first, so that unloading does not disturb the list being walked.
    std::vector<Scene*> scenes;
    for (const auto& s : engine_.Scenes()) {
        if (s.get() != &engine_.KeptScene()) scenes.push_back(s.get());
    }
    for (Scene* s : scenes) engine_.UnloadNow(*s);
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        if (it->context) container_.EndContext(*it->context);
    }
}

void SceneManager::Activate(SceneLoadOperation& op) {
    const SceneDefinition& def = definitions_.at(op.sceneName_);
    Context* parent = &container_.App();
    if (op.mode_ == LoadSceneMode::Single) {
        // Teardown empties loaded_ before the parent is looked up, so a Named parent can be found
        // only by an additive load.
        TearDownScenes();
    } else if (def.parent.kind == ContextParent::ActiveScene) {
        // Applies to additive loads only; an active scene without a context leaves the app context
        // as parent.
        if (Context* c = ContextOf(engine_.ActiveScene())) parent = c;
    }
    if (def.parent.kind == ContextParent::Named) {
        Scene* named = FindLoaded(def.parent.sceneName);
        if (named && ContextOf(*named)) {
            parent = ContextOf(*named);
        } else {
            Console::LogError("Scene '" + op.sceneName_ + "': parent scene '" + def.parent.sceneName +
                              "' is not loaded; its context reaches the app context");
        }
    }

    Scene& scene = engine_.CreateScene(op.sceneName_, false);
    if (op.mode_ == LoadSceneMode::Single) engine_.SetActiveScene(scene);
    Context& context = container_.CreateContext(op.sceneName_, parent);
    // Recorded before the build, so FindLoaded and ContextOf already work inside the callbacks and
    // a scene that fails to build is still torn down later.
    loaded_.push_back({&scene, &context});
    try {
        const auto tasks = context.Tasks().Enter();
        // Lasts for the three build steps only, and is also left when one of them throws.
        Engine::CreationScope scope(engine_, scene);
        if (def.create) def.create(context);
        if (def.install) def.install(context);
        if (def.build) def.build(context);
    } catch (...) {
        Console::LogCurrentException();
        // The scene is not undone: whatever was built still activates and starts, and Finish then
        // reports the error.
        op.error_ = "Scene '" + op.sceneName_ + "' failed to build";
    }
    {
        const auto scope = context.Tasks().Enter();
        engine_.ActivateScene(scene);
    }
    Guarded([&] { context.Start(); });
    engine_.RunStartPass();
    op.Finish();
    // What the activation completed continues in this frame, not the next.
    engine_.Tasks().RunContinuations();
}

void SceneManager::Quit() {
    if (quit_) return;
    // Set before the quit callbacks, so loads they request are refused and a nested Quit returns
    // at once.
    quit_ = true;
    pending_.clear();
    engine_.SendQuit();
    TearDownScenes();
    // TearDownScenes spares the kept scene, so it is unloaded here, while the app context still
    // exists.
    engine_.UnloadNow(engine_.KeptScene());
    container_.EndContext(container_.App());
}

}  // namespace engine
