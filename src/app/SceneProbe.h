#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Context.h"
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

// The context of the first loaded scene (the kept one aside) that reaches a binding of T; none
// when no scene does.
engine::Context* FindContext(engine::Engine& engine, engine::SceneManager& scenes,
                             const std::function<bool(engine::Context&)>& reaches);
template <typename T>
engine::Context* ContextWith(engine::Engine& engine, engine::SceneManager& scenes) {
    return FindContext(engine, scenes, [](engine::Context& c) { return c.TryResolve<T>() != nullptr; });
}

}  // namespace app
