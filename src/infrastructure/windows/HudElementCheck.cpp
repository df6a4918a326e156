/*
 * Builds a HUD element's template for trial, puts its root to a test and adds an issue to the
 * content store when the test fails.
 */
#include "infrastructure/windows/HudElementCheck.h"

#include <string>

#include "engine/data/Enum.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/DataHUDElement.h"

namespace game {

void CheckHudElementRoot(engine::ContentCheckContext& c, HUDElementId id, std::string_view wanted,
                         const std::function<bool(const engine::GameObject&)>& fits) {
    const std::string name(engine::EnumName(id));
    const std::string file = std::string(AssetPath::DataHUD) + "/" + name + ".json";
    // Content without the element (a test's) has nothing to check; the static data check reports a
    // record that does not read or names no template.
    if (!c.store.Exists(file))
        return;
    // The record is read through a separate, silent store, so problems met here stay out of the
    // real issue list.
    engine::ResourceStore scratch(c.store.Root(), c.store.Registry());
    scratch.Issues().SetLogging(false);
    const auto record = std::dynamic_pointer_cast<DataHUDElement>(scratch.ReadTagged(file));
    const engine::Template* t =
        record && !record->Template.empty() && scratch.Exists(record->Template + ".template.json")
            ? c.store.FindTemplate(record->Template)
            : nullptr;
    if (!t)
        return;
    // Build problems go to a throwaway list; only the missing part is reported.
    engine::ResourceIssues ignored;
    ignored.SetLogging(false);
    engine::GameObject& root = c.instantiator.Build(*t, nullptr, ignored);
    c.instantiator.ReadPendingFields(ignored);
    if (!fits(root))
        c.store.Issues().Add(file, "Template",
                             "the root of '" + record->Template + "' lacks a " + std::string(wanted));
    // Removes the trial object by unloading the whole active scene, so nothing worth keeping may
    // be in it. It comes last because the test needs the root alive.
    c.engine.UnloadNow(c.engine.ActiveScene());
}

}  // namespace game
