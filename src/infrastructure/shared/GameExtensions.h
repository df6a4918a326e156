#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/math/Color.h"
#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/enums/LevelType.h"
#include "infrastructure/enums/LocationType.h"
#include "infrastructure/enums/RarityType.h"
#include "infrastructure/enums/WorldState.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ReverseTimer;
class SetLinkWrapper;
class Timer;

// The current world, the core level list with its index rules, and small helpers.
class GameExtensions {
public:
    // The world the player is in.
    static inline WorldState CurrentWorldState = WorldState::Core;

    // The scene names "{location}_{level}" of the main game's levels, in level order (the manifest
    // order of the level records).
    static void SetCoreLevels(std::vector<std::string> sceneNames);
    static const std::vector<std::string>& CoreLevels();
    // Back to a fresh process: world Core, no core levels. For tests.
    static void Reset();

    static std::string GetLevelName(LocationType location, LevelType level);
    // "{0}_{1}" of the saved location and level.
    static std::string GetCurrentLevel();
    // The 1-based position of the level among the core levels; 1 when it is not one of them.
    static int GetLevelIndex(std::string_view sceneName);
    static int GetLevelIndex(LocationType location, LevelType level);
    static int GetCurrentLevelIndex();
    // The level number shown on a locked event.
    static int GetLevelIndexEventEnterPanel(LocationType location, LevelType level);

    // A position drawn by the weights; the last one when the draw passes them all, -1 for none.
    static int GetRandomIndex(std::span<const float> weights, engine::IRandom& random);
    static double GetPercentValue(double value, float percent);

    static engine::Color GetItemColor(RarityType rarity, bool fill);
    static engine::Color GetRewardColor(CurrencyType currency, bool background);
    // "#RRGGBB" or "#RRGGBBAA"; transparent black for anything else.
    static engine::Color ParseColor(std::string_view text);

    // Whether at least that many minutes have passed since the saved LastDate.
    static bool IsOfflineTimeMore(float minutes, const engine::IWallClock& clock);

    // Depth first, children in order; null when nothing has the name.
    static engine::Transform* FindChildByName(const engine::Transform& parent, std::string_view name);
    static void SetLayerRecursively(engine::GameObject& object, int layer);
    // Destroys the object when the link object goes away (is switched off or destroyed).
    static SetLinkWrapper& SetLink(engine::GameObject& object, engine::GameObject& linkObject);

    // A timer on a new object named "Timer" in the active scene.
    static Timer& CreateTimer(engine::Engine& engine, float seconds, std::function<void()> completed,
                              std::function<void()> destroyed = {});
    // The same with a countdown; with keep, its object stays across scene loads.
    static ReverseTimer& CreateCountdownTimer(engine::Engine& engine, float seconds,
                                              std::function<void()> completed,
                                              std::function<void()> destroyed, std::function<void()> updated,
                                              bool keep);
    // A scene's countdown of a service that may end before it: the completion runs only while
    // `owner` has not expired.
    static ReverseTimer& CreateCountdownTimer(engine::Engine& engine, float seconds,
                                              std::weak_ptr<const void> owner,
                                              std::function<void()> completed);
};

}  // namespace game
