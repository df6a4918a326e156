/*
 * Plays parsed actions one after another on the running engine and stops at the first that fails.
 * A tap is checked before it is sent: the target is found, its screen point worked out, and a
 * raycast must meet the target or something below it in the hierarchy. Only then is the input
 * queued, and frames are stepped until the queue is empty, so the next action starts after that
 * input was taken up. Time moves only through the two Clock callbacks. Helpers return an error
 * text, empty on success, and Run puts the script line in front.
 */
#include "app/ScriptRunner.h"

#include "app/SceneProbe.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

// An object counts as within itself. A null object, meaning the ray met nothing, gives false.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object; object = object->Parent()) {
        if (object == &ancestor)
            return true;
    }
    return false;
}

}  // namespace

// The engine and the scene manager are held by reference and must outlive the runner. Both Clock
// functions must be set, since calling an empty std::function throws.
ScriptRunner::ScriptRunner(engine::Engine& engine, engine::SceneManager& scenes, Clock clock)
    : engine_(engine), scenes_(scenes), clock_(std::move(clock)) {}

std::string ScriptRunner::Run(const std::vector<ScriptAction>& actions) {
    for (const ScriptAction& action : actions) {
        std::string error;
        switch (action.kind) {
            case ScriptAction::Kind::Wait:
                clock_.runFor(action.seconds);
                break;
            case ScriptAction::Kind::TapUi:
                error = TapUi(action.target);
                break;
            case ScriptAction::Kind::TapWorld:
                error = TapWorld(action.target);
                break;
            case ScriptAction::Kind::Key:
                // Nothing checks whether the game reacts to the key, so this action reports no
                // error.
                engine_.GetInput().InjectKeyPress(action.key);
                StepWhileInputQueued();
                break;
            case ScriptAction::Kind::Type:
                error = Type(action.target);
                break;
        }
        // Later actions are not run, but the effects of earlier ones stay.
        if (!error.empty())
            return "script line " + std::to_string(action.line) + ": " + error;
    }
    return {};
}

std::string ScriptRunner::TapUi(const std::string& path) {
    engine::GameObject* object = FindByPath(engine_, path);
    // A missing object, one without a UI rectangle, an inactive one and one off screen all end in
    // the same error below.
    const auto point = object ? UiScreenPoint(engine_, *object) : std::nullopt;
    if (!point)
        return "tap-ui '" + path + "' names no visible UI object";
    engine::GameObject* hit = engine_.Ui().Raycast(*point);
    // The ray often meets a child, such as a label on a button, and that counts as the target.
    // Meeting a parent or a sibling does not.
    if (!IsWithin(hit, *object)) {
        return hit ? "tap-ui '" + path + "' is covered by '" + ObjectPath(*hit) + "'"
                   : "tap-ui '" + path + "' takes no taps";
    }
    engine_.GetInput().InjectTap(*point);
    StepWhileInputQueued();
    return {};
}

std::string ScriptRunner::Type(const std::string& text) {
    // The focus has to be there already, for instance from an earlier tap-ui on the field; without
    // it no text is queued.
    if (!engine_.Ui().FocusedField())
        return "type: no input field has the focus";
    engine_.GetInput().PushText(text);
    StepWhileInputQueued();
    return {};
}

std::string ScriptRunner::TapWorld(const std::string& name) {
    engine::GameObject* object = engine_.Find(name);
    if (!object)
        return "tap-world '" + name + "' names no active object";
    // The collider may sit on a child. Only the one returned here is tried, so if it is disabled
    // the tap fails, whatever other colliders the object has.
    engine::Collider* collider = object->GetComponentInChildren<engine::Collider>();
    if (!collider || !collider->IsActiveAndEnabled())
        return "tap-world '" + name + "' has no collider";
    engine::Camera* camera = WorldCamera(engine_, scenes_);
    if (!camera)
        return "tap-world '" + name + "': the scene has no camera to tap through";
    const auto point = WorldScreenPoint(engine_, *camera, *collider);
    if (!point)
        return "tap-world '" + name + "' is not on screen";
    // The UI is asked before the physics world, so an object under a UI element is refused even if
    // the camera ray would reach it.
    if (engine::GameObject* over = engine_.Ui().Raycast(*point))
        return "tap-world '" + name + "' is under the UI object '" + ObjectPath(*over) + "'";
    // Uses the camera that gave the point, so the ray runs through the middle of the collider's
    // box. The shape need not fill that middle, so an object on screen can still be missed.
    const auto hit = engine::PhysicsWorld::Of(engine_).RaycastFromScreen(*camera, *point);
    const engine::Collider* front = hit ? hit->collider.Get() : nullptr;
    if (!front || !IsWithin(&front->GetGameObject(), *object)) {
        return front ? "tap-world '" + name + "' is behind '" + ObjectPath(front->GetGameObject()) + "'"
                     : "tap-world '" + name + "' is not hit by the camera ray";
    }
    engine_.GetInput().InjectTap(*point);
    StepWhileInputQueued();
    return {};
}

void ScriptRunner::StepWhileInputQueued() {
    // Ends only when the queue is empty, so stepFrame must make the engine consume queued events.
    while (engine_.GetInput().QueuedEvents() > 0)
        clock_.stepFrame();
}

}  // namespace app
