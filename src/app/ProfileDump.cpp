/*
 * Lists the text fields a player could see and the profile name shown in the HUD, read from the
 * live components.
 */
#include "app/ProfileDump.h"

#include "app/SceneProbe.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/profile/ProfileWidget.h"

namespace app {

void DumpProfileScreens(nlohmann::json& dump, engine::Engine& engine) {
    nlohmann::json inputs = nlohmann::json::array();
    for (engine::InputField* field : engine.FindObjectsOfType<engine::InputField>()) {
        // A field must be enabled and also have a screen point; one without such a point is left
        // out.
        if (!field->IsActiveAndEnabled() || !UiScreenPoint(engine, field->GetGameObject()))
            continue;
        inputs.push_back({{"path", ObjectPath(field->GetGameObject())},
                          {"text", field->GetText()},
                          {"focused", field->Focused()}});
    }
    dump["inputs"] = inputs;
    nlohmann::json widget = nullptr;
    for (game::ProfileWidget* profile : engine.FindObjectsOfType<game::ProfileWidget>()) {
        // A disabled widget is ignored. The loop does not stop at the first match, so with several
        // live widgets the last one is reported.
        const engine::Text* name = profile->IsActiveAndEnabled() ? profile->_name.Get() : nullptr;
        if (name)
            widget = {{"name", name->GetText()}, {"richText", name->RichText()}};
    }
    dump["profileWidget"] = widget;
}

}  // namespace app
