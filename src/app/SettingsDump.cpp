/*
 * Reports the settings and what depends on them as JSON: the saved flags, the mixer volumes, the
 * haptics switch, the opened pages and the visible switches. Each function reads its own source,
 * so a saved flag and the live state may differ in the same dump. Saved data and the mixer come
 * from static accessors, the device adapters from scene contexts through FindAppService. A missing
 * mixer or adapter gives null or an empty array instead of an error.
 */
#include "app/SettingsDump.h"

#include "adapters/device/Haptics.h"
#include "adapters/device/WebBrowser.h"
#include "app/SceneProbe.h"
#include "engine/audio/AudioMixer.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/widgets/ImageSwitcher.h"

namespace app {

namespace {

// What the app binds, reached from the context of any loaded scene.
template <typename T>
T* FindAppService(engine::Engine& engine, engine::SceneManager& scenes) {
    // The first context that resolves T wins, and the kept scene's context is not asked. Null
    // means that no loaded scene reaches T.
    for (const auto& scene : engine.Scenes()) {
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        if (engine::Context* context = scenes.ContextOf(*scene)) {
            if (T* service = context->TryResolve<T>())
                return service;
        }
    }
    return nullptr;
}

}  // namespace

nlohmann::json DumpSettings() {
    // GeneralData is dereferenced without a test, so the storage must already hold it when this is
    // called.
    const game::GeneralData& general = *game::SaveLoadService::Storage().GeneralData;
    return {{"vibro", general.VibroEnable}, {"sound", general.SoundEnable}, {"music", general.MusicEnable}};
}

nlohmann::json DumpMixer() {
    const auto& mixer = game::AudioManager::AudioMixer();
    if (!mixer)
        return nullptr;
    nlohmann::json out = nlohmann::json::object();
    for (const std::string_view name :
         {game::AudioManager::CORE_MUSIC, game::AudioManager::CORE_SFX, game::AudioManager::META_SFX}) {
        float decibels = 0;
        // A name the mixer does not know becomes null, which keeps it apart from a real volume of
        // 0 dB.
        out[std::string(name)] =
            mixer->GetFloat(name, decibels) ? nlohmann::json(decibels) : nlohmann::json();
    }
    return out;
}

nlohmann::json DumpHaptics(engine::Engine& engine, engine::SceneManager& scenes) {
    const auto* haptics = FindAppService<adapters::IHaptics>(engine, scenes);
    // Three outcomes: true, false, or null when no adapter was found.
    return haptics ? nlohmann::json(haptics->Enabled()) : nlohmann::json();
}

nlohmann::json DumpWebPages(engine::Engine& engine, engine::SceneManager& scenes) {
    const auto* browser = FindAppService<adapters::LocalWebBrowser>(engine, scenes);
    // No browser found and no page opened look the same here: an empty array.
    return browser ? nlohmann::json(browser->Opened()) : nlohmann::json::array();
}

nlohmann::json DumpSwitches(engine::Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    for (const game::ImageSwitcher* switcher : engine.FindObjectsOfType<game::ImageSwitcher>()) {
        const engine::GameObject& object = switcher->GetGameObject();
        // UiScreenPoint tests activity and position, not what lies on top, so a switch covered by
        // another UI object is still listed although tap-ui would refuse it.
        if (UiScreenPoint(engine, object))
            out.push_back({{"path", ObjectPath(object)}, {"on", switcher->IsEnable}});
    }
    return out;
}

}  // namespace app
