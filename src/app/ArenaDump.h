#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// The arena of the loaded scene that has a fight service: its step, its fighters in list order (kind,
// name, health, in combat, stats, held effects), the hero's stats and power and the saved counters.
// Null without a fight service.
nlohmann::json DumpArena(engine::Engine& engine, engine::SceneManager& scenes);

// The run-time equipment of the arena or boss scene, slot by slot in inventory order: slot, type,
// rarity, level, progress, worn. Empty without one.
nlohmann::json DumpInventory(engine::Engine& engine, engine::SceneManager& scenes);

// The saved arena skills: type, level and value each.
nlohmann::json DumpArenaSkills();
// {"type", "isOpen", "tickets", "adTickets", "difficulty"} per saved boss entry.
nlohmann::json DumpBosses();
// The boss last selected.
nlohmann::json DumpCurrentBoss();

}  // namespace app
