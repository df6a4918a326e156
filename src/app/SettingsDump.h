#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The player's settings as saved: "vibro", "sound", "music".
nlohmann::json DumpSettings();
// The mixer's exposed volumes in dB by name ("CoreMusic", "CoreSFX", "MetaSFX"); null without a mixer.
nlohmann::json DumpMixer();
// Whether the haptics adapter is switched on; null when none is bound.
nlohmann::json DumpHaptics(engine::Engine& engine, engine::SceneManager& scenes);
// The web addresses opened in this run, in order.
nlohmann::json DumpWebPages(engine::Engine& engine, engine::SceneManager& scenes);
// Each visible on/off switch: "path" (what tap-ui takes) and "on".
nlohmann::json DumpSwitches(engine::Engine& engine);

}  // namespace app
