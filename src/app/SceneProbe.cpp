/*
 * Finds objects, contexts and cameras in the loaded scenes and works out where on screen an object
 * can be tapped. ObjectPath writes the slash-joined paths that FindByPath reads back.
 * UiScreenPoint and WorldScreenPoint both end in OnScreen and answer with a pixel position, or
 * nullopt when the middle cannot be seen. Nothing is remembered between calls: each search walks
 * the scenes in the engine's order as they stand now, and the first match wins.
 */
#include "app/SceneProbe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/di/Context.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/input/IClickable.h"
#include "infrastructure/input/InputService.h"

namespace app {

namespace {

// The far edges are outside: on a screen 800 wide, x = 799.5 passes and x = 800 does not. A NaN
// coordinate fails the comparisons and counts as off screen.
bool OnScreen(engine::Engine& engine, engine::Vector2 p) {
    const engine::Screen& screen = engine.GetScreen();
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(screen.Width()) &&
           p.y < static_cast<float>(screen.Height());
}

}  // namespace

engine::Context* FindContext(engine::Engine& engine, engine::SceneManager& scenes,
                             const std::function<bool(engine::Context&)>& reaches) {
    for (const auto& scene : engine.Scenes()) {
        // The kept scene is passed over here even when loaded; FindByPath and WorldCamera do
        // search it.
        if (scene.get() == &engine.KeptScene() || !scene->IsLoaded())
            continue;
        engine::Context* context = scenes.ContextOf(*scene);
        if (context && reaches(*context))
            return context;
    }
    return nullptr;
}

std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.Name();
    // Ancestors are put in front one by one: "Buy", then "Card/Buy", then "Canvas/Card/Buy". A
    // root gives its bare name.
    for (const engine::GameObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

engine::GameObject* FindByPath(engine::Engine& engine, std::string_view path) {
    // Without a slash, find returns npos and substr keeps the whole path as the root's name.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& scene : engine.Scenes()) {
        if (!scene->IsLoaded())
            continue;
        for (engine::GameObject* root : scene->RootObjects()) {
            // Root names may repeat. A root of the right name that lacks the rest of the path, or
            // holds it inactive, does not end the search; the next one is tried.
            if (!root->ActiveInHierarchy() || root->Name() != rootName)
                continue;
            if (slash == std::string_view::npos)
                return root;
            engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1));
            if (found && found->GetGameObject().ActiveInHierarchy())
                return &found->GetGameObject();
        }
    }
    return nullptr;
}

std::optional<engine::Vector2> UiScreenPoint(engine::Engine& engine, const engine::GameObject& object) {
    // An object with a plain Transform fails this cast and so has no UI point.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform());
    if (!rect || !object.ActiveInHierarchy())
        return std::nullopt;
    const engine::Rect area = rect->ScreenRect();
    // Only the centre is tested, so a rectangle that is partly visible but has its centre off
    // screen gives no point.
    if (area.width <= 0 || area.height <= 0 || !OnScreen(engine, area.Center()))
        return std::nullopt;
    return area.Center();
}

engine::Camera* WorldCamera(engine::Engine& engine, engine::SceneManager& scenes) {
    for (const auto& scene : engine.Scenes()) {
        if (!scene->IsLoaded())
            continue;
        engine::Context* context = scenes.ContextOf(*scene);
        if (!context)
            continue;
        // An input service without a current camera does not end the search; the next scene is
        // asked.
        if (auto* input = context->TryResolve<game::InputService>(); input && input->CurrentCamera())
            return input->CurrentCamera();
    }
    return nullptr;
}

std::optional<engine::Vector2> WorldScreenPoint(engine::Engine& engine, const engine::Camera& camera,
                                                const engine::Collider& collider) {
    const engine::Vector3 p = camera.WorldToScreenPoint(collider.GetBounds().center);
    // Behind the camera the point has a negative depth.
    if (p.z <= 0 || !OnScreen(engine, {p.x, p.y}))
        return std::nullopt;
    return engine::Vector2{p.x, p.y};
}

std::string ClickableKind(const game::IClickable& clickable) {
    const char* mangled = typeid(clickable).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the pointer must release it with free, not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails, the mangled name is used, so the result is still a usable string.
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (const size_t colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

}  // namespace app
