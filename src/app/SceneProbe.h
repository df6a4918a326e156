#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {
class Camera;
class Collider;
class Engine;
class GameObject;
class SceneManager;
}  // namespace engine

namespace game {
class IClickable;
}

// What a run script and the run dump see of the scenes, the way a player sees them.
namespace app {

// The names from the root down, joined by "/".
std::string ObjectPath(const engine::GameObject& object);
// The active object at that path, starting at a root of any loaded scene (or a kept root).
engine::GameObject* FindByPath(engine::Engine& engine, std::string_view path);
// The middle of a UI object's rectangle when the object is active and the middle is on screen.
std::optional<engine::Vector2> UiScreenPoint(engine::Engine& engine, const engine::GameObject& object);
// The camera the game casts its tap rays from.
engine::Camera* WorldCamera(engine::Engine& engine, engine::SceneManager& scenes);
// The middle of the collider's box in screen pixels when it lies in front of the camera and on screen.
std::optional<engine::Vector2> WorldScreenPoint(engine::Engine& engine, const engine::Camera& camera,
                                                const engine::Collider& collider);
// The class name of a world object that takes taps, without its namespace.
std::string ClickableKind(const game::IClickable& clickable);

}  // namespace app
