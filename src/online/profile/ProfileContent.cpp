/*
 * Registers the profile components by name, each with a function that reads named fields of the
 * content data into the component's members. The strings are keys into that data, so renaming one
 * here means renaming it there as well.
 */
#include "online/profile/ProfileContent.h"

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "infrastructure/windows/WindowsContent.h"
#include "online/profile/NameInputManager.h"
#include "online/profile/ProfileIconPanel.h"
#include "online/profile/ProfileNamePanel.h"
#include "online/profile/ProfileWidget.h"

namespace game {

void RegisterProfileContent(engine::ContentRegistry& registry) {
    engine::ComponentRegistry& c = registry.components;
    // The reader functions capture nothing, so they can be kept and called after this function has
    // returned.
    c.Register<ProfileWidget>("ProfileWidget", [](ProfileWidget& w, engine::FieldReader& f) {
        f.ReadComponent("name", w._name);
        f.ReadComponent("icon", w._icon);
    });
    c.Register<NameInputManager>("NameInputManager", [](NameInputManager& m, engine::FieldReader& f) {
        // Only the two handles come from data; the length limits are constants of the class.
        f.ReadComponent("inputField", m._inputField);
        f.ReadComponent("errorText", m._errorText);
    });
    c.Register<ProfileNamePanel>("ProfileNamePanel", [](ProfileNamePanel& p, engine::FieldReader& f) {
        // Reads the fields common to windows before the panel's own; ProfileIconPanel does the
        // same.
        ReadWindowBase(p, f);
        f.ReadComponent("nameInputManager", p._nameInputManager);
        f.ReadComponent("applyButton", p._applyButton);
        f.ReadComponent("closeButton", p._closeButton);
    });
    c.Register<ProfileIconWidget>("ProfileIconWidget", [](ProfileIconWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w._icon);
        // The frame is read as an object, unlike the icon and button, which are components.
        f.ReadObject("frame", w._frame);
        f.ReadComponent("button", w._button);
    });
    c.Register<ProfileIconPanel>("ProfileIconPanel", [](ProfileIconPanel& p, engine::FieldReader& f) {
        ReadWindowBase(p, f);
        // Read as a template, not as a component like the other fields.
        f.ReadTemplate("iconWidget", p._iconWidget);
        f.ReadComponent("content", p._content);
        f.ReadComponent("applyButton", p._applyButton);
        f.ReadComponent("closeButton", p._closeButton);
    });
}

}  // namespace game
