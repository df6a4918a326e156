/*
 * Ties the loading screen to the scene loader's events. While the component is enabled, the loaded
 * event switches the content on or off and the progress event rewrites the text. The loader must
 * be injected before OnEnable, which subscribes to nothing without it.
 */
#include "infrastructure/scenes/Loading.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "infrastructure/scenes/SceneLoader.h"

namespace game {

// For example, 0.125 gives 12.5 and prints 12%, while 0.375 gives 37.5 and prints 38%.
std::string Loading::ProgressText(float progress) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
    return fmt::format("LOADING...{}%", static_cast<long long>(percent));
}

void Loading::Inject(const engine::Resolver& resolver) {
    loader_ = resolver.TryResolve<SceneLoader>();
}

void Loading::Awake() {
    // An object with a parent is not kept, even with the flag set.
    if (keepAcrossLoads && !GetGameObject().GetTransform().Parent())
        GetEngine().KeepAcrossLoads(GetGameObject());
}

void Loading::OnEnable() {
    if (!loader_)
        return;
    subscriptions_.Add(loader_->OnLoaded().Subscribe(
        [this](bool show, engine::LoadSceneMode mode) { OnLoaded(show, mode); }));
    subscriptions_.Add(loader_->ProgressChanged().Subscribe([this](float p) { OnProgress(p); }));
}

// OnEnable subscribes afresh each time, so without this a re-enabled screen would handle every
// event twice.
void Loading::OnDisable() {
    subscriptions_.Clear();
}

void Loading::OnLoaded(bool show, engine::LoadSceneMode) {
    if (engine::GameObject* c = content.Get())
        c->SetActive(show);
}

void Loading::OnProgress(float progress) {
    if (engine::Text* t = progressText.Get())
        t->SetText(ProgressText(progress));
}

}  // namespace game
