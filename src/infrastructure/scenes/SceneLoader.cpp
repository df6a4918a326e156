/*
 * Runs scene loads as coroutines in the app's task scope. Every load goes through RunLoad, which
 * announces it, freezes the outgoing scenes if they are to be replaced, waits for the gate and
 * then follows the engine's operation frame by frame. A failure is logged and the frozen scenes
 * are woken; success or not, the loaded event is raised again with false. The additive variants
 * wrap RunLoad and add their own event or a second load.
 */
#include "infrastructure/scenes/SceneLoader.h"

#include <exception>

#include <fmt/format.h>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"

namespace game {

using engine::LoadSceneMode;

SceneLoader::SceneLoader(engine::Engine& engine, engine::SceneManager& scenes, const ISceneLoadGate& gate,
                         const SceneLoaderSettings& settings)
    : engine_(engine), scenes_(scenes), gate_(gate), settings_(settings) {}

void SceneLoader::Load(const std::string& name) {
    (void)LoadSceneAsync(name, LoadSceneMode::Single, true);
}

void SceneLoader::LoadWithAdditive(const std::string& main, const std::string& additive,
                                   AdditiveActionId id) {
    (void)engine_.Tasks().AppScope().Start([&] { return RunWithAdditive(main, additive, id); });
}

engine::Task<bool> SceneLoader::LoadAdditiveSceneAsync(const std::string& name, AdditiveActionId id) {
    return engine_.Tasks().AppScope().Start([&] { return RunAdditive(name, id); });
}

engine::Task<bool> SceneLoader::LoadSceneAsync(const std::string& name, LoadSceneMode mode, bool show) {
    return engine_.Tasks().AppScope().Start([&] { return RunLoad(name, mode, show); });
}

// The names are taken by value because a coroutine keeps its parameters in its frame; references
// could dangle once the caller has gone on. The main scene goes first, since a single load would
// replace an additive scene loaded before it.
engine::Task<void> SceneLoader::RunWithAdditive(std::string main, std::string additive, AdditiveActionId id) {
    const bool loaded = co_await LoadSceneAsync(main, LoadSceneMode::Single, true);
    if (!loaded) {
        engine::Console::LogError(
            fmt::format("SceneLoader: '{}' is not loaded beside '{}', which failed", additive, main));
        co_return;
    }
    co_await LoadAdditiveSceneAsync(additive, id);
}

engine::Task<bool> SceneLoader::RunAdditive(std::string name, AdditiveActionId id) {
    // With the id None the loading screen is not asked to show, but the additive event is still
    // raised, with None.
    const bool loaded = co_await LoadSceneAsync(name, LoadSceneMode::Additive, id != AdditiveActionId::None);
    if (loaded)
        onAdditiveSceneLoaded_.Raise(id);
    co_return loaded;
}

engine::Task<bool> SceneLoader::RunLoad(std::string name, LoadSceneMode mode, bool show) {
    // Stays empty for an additive load or an unregistered scene, so a failure there has nothing to
    // thaw.
    std::vector<Frozen> frozen;
    std::string failure;
    // A standard exception from a listener, the gate or the load becomes the failure text, so the
    // closing event and the result still follow.
    try {
        onLoaded_.Raise(show, mode);
        if (!scenes_.IsRegistered(name)) {
            // A load that cannot happen leaves the scenes exactly as they are: nothing is switched
            // off, no routine stops, the time scale stays.
            failure = "Scene '" + name + "' is not registered";
        } else {
            if (mode == LoadSceneMode::Single) {
                // A scene paused by its open or win state starts the next one running.
                engine_.GetTime().SetTimeScale(1);
                frozen = FreezeOutgoing();
            }
            // The freeze comes before this wait, so the outgoing scenes already stand still while
            // the gate holds the load back.
            co_await WaitForGate(name);
            const auto operation = scenes_.LoadAsync(name, mode);
            // An operation that is done at once raises no progress at all.
            while (!operation->IsDone()) {
                progressChanged_.Raise(operation->Progress());
                co_await engine_.Tasks().NextFrame();
            }
            if (operation->Failed())
                failure = operation->Error();
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        engine::Console::LogError(fmt::format("SceneLoader: could not load '{}': {}", name, failure));
        // The outgoing scenes are awake again before the loading screen is told to hide.
        Thaw(frozen);
    }
    onLoaded_.Raise(false, mode);
    co_return failure.empty();
}

// The two waits run one after the other, each with its own timeout: at 10 seconds, a silent kit
// and then a silent consent flow hold the load for about 20 seconds.
engine::Task<void> SceneLoader::WaitForGate(std::string name) {
    const double timeout = settings_.GateTimeoutSeconds;
    double since = Now();
    while (!(gate_.KitInitialized() && gate_.MediationReady())) {
        if (Now() - since >= timeout) {
            engine::Console::LogWarning(fmt::format(
                "SceneLoader: the publisher kit or the ad SDK has not reported ready after {:.0f} s; "
                "loading '{}' anyway",
                timeout, name));
            break;
        }
        co_await engine_.Tasks().Delay(kGateStepSeconds);
    }
    since = Now();
    while (!gate_.ConsentFinished()) {
        if (gate_.ConsentFormShown()) {
            // Restarts the clock, so once the form is gone the consent flow has the full timeout
            // again, not what was left before the form appeared.
            since = Now();
        } else if (Now() - since >= timeout) {
            engine::Console::LogWarning(fmt::format(
                "SceneLoader: the consent flow has not finished after {:.0f} s; loading '{}' anyway", timeout,
                name));
            break;
        }
        co_await engine_.Tasks().Delay(kGateStepSeconds);
    }
}

std::vector<SceneLoader::Frozen> SceneLoader::FreezeOutgoing() {
    std::vector<Frozen> frozen;
    for (const auto& scene : engine_.Scenes()) {
        // Objects kept across loads must go on running, the loading screen among them.
        if (scene.get() == &engine_.KeptScene() || !scene->IsLoaded())
            continue;
        engine::Context* context = scenes_.ContextOf(*scene);
        // A scene without a context is left running, its objects included.
        if (!context)
            continue;
        context->SetTicksSuspended(true);
        Frozen f{scene->Name(), {}};
        for (engine::GameObject* root : scene->RootObjects()) {
            // Records just the active roots, so that Thaw does not switch on one that was already
            // off before the load.
            if (root->ActiveSelf())
                f.roots.emplace_back(*root);
        }
        frozen.push_back(std::move(f));
    }
    // Switching objects off runs their callbacks, which may touch the scene list: after the walk.
    for (const Frozen& f : frozen) {
        for (const auto& root : f.roots) {
            // A callback run for an earlier root may have destroyed this one, so the handle is
            // looked up at the moment of use.
            if (engine::GameObject* r = root.Get())
                r->SetActive(false);
        }
    }
    return frozen;
}

// Undoes FreezeOutgoing after a failed load. Scenes are looked up again by name, and one that is
// no longer loaded is skipped; the time scale is not touched here.
void SceneLoader::Thaw(const std::vector<Frozen>& frozen) {
    for (const Frozen& f : frozen) {
        engine::Scene* scene = scenes_.FindLoaded(f.scene);
        if (!scene)
            continue;
        if (engine::Context* context = scenes_.ContextOf(*scene))
            context->SetTicksSuspended(false);
        for (const auto& root : f.roots) {
            if (engine::GameObject* r = root.Get())
                r->SetActive(true);
        }
    }
}

// Real time, so the gate's timeouts do not stretch or stop with the game's time scale.
double SceneLoader::Now() const {
    return engine_.GetTime().RealtimeSinceStartup();
}

}  // namespace game
