#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The dump's sections on what the level offers beside its trade: the live HUD elements ("hud"), the
// saved "lastDate", the offline income shown ("offlineIncome": "income" and "minutes"; null when
// none), the investor ("visiting", "currency", "reward", "rewardCount") and the favourite product
// ("favourite": "phase", "product", "secondsLeft" and "bias", the order board's favoured product).
void DumpOffers(nlohmann::json& dump, engine::Engine& engine, engine::SceneManager& scenes);

}  // namespace app
