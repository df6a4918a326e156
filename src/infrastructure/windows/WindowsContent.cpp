/*
 * Connects the window and HUD types to their content files. RegisterWindowsContent enters the
 * record types, a reader for each component and one layer check into the registry; the readers
 * copy named fields into public members, and those of derived windows build on the reader of their
 * base. The check goes through the window records with ForEachDataWindow and reports to the store
 * it was given.
 */
#include "infrastructure/windows/WindowsContent.h"

#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/DataHUDElement.h"
#include "infrastructure/windows/DataWindow.h"
#include "infrastructure/windows/HUD.h"
#include "infrastructure/windows/HardInfoPanel.h"
#include "infrastructure/windows/HudTransitionElement.h"
#include "infrastructure/windows/MetaOpenCloseWindow.h"
#include "infrastructure/windows/OpenCloseWindow.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

namespace {

// Also reads MetaOpenCloseWindow, so a field added here reaches both components.
void ReadOpenCloseWindow(OpenCloseWindow& o, engine::FieldReader& f) {
    f.Read("isOpen", o.IsOpen);
    f.Read("windowId", o.WindowId);
    f.Read("isCloseLastWindow", o.IsCloseLastWindow);
}

// The close button stands in the High layer, and it is placed beside the last window that uses it.
void CheckCloseButtonLayers(engine::ContentCheckContext& c) {
    ForEachDataWindow(c, [&](const std::string& file, const DataWindow& window) {
        // CheckCloseButton derives the button's sibling index from the popup's, and an index taken
        // among another layer's children says nothing about a place in High. A window that does
        // not use the button passes in any layer.
        if (window.UseCloseButton && window.Container != UIContainerId::High)
            c.store.Issues().Add(
                file, "Container",
                "a window that uses the close button belongs in the High layer, beside the button");
    });
}

}  // namespace

void ReadWindowBase(WindowBase& w, engine::FieldReader& f) {
    f.Read("tweenIgnore", w.TweenIgnore);
    f.Read("openEase", w.OpenEase);
    f.Read("duration", w.Duration);
}

void ReadWindowsWithContent(WindowsWithContent& w, engine::FieldReader& f) {
    // The base fields have to be read explicitly; without this call the tween settings in the
    // content would be ignored for these windows.
    ReadWindowBase(w, f);
    f.ReadComponent("content", w.Content);
    f.ReadComponent("canvasGroup", w.CanvasGroup);
}

void ForEachDataWindow(engine::ContentCheckContext& c,
                       const std::function<void(const std::string& file, const DataWindow& window)>& visit) {
    // A second store over the same root and registry, so that reading the records for a check does
    // not go through the store being checked.
    engine::ResourceStore scratch(c.store.Root(), c.store.Registry());
    // Issues met while reading belong to the scratch store and are not logged from here; a visitor
    // reports its own findings to c.store.
    scratch.Issues().SetLogging(false);
    for (const std::string& entry : scratch.Manifest(AssetPath::DataWindows)) {
        // An entry "Example" becomes the DataWindows path followed by "/Example.json".
        const std::string file = std::string(AssetPath::DataWindows) + "/" + entry + ".json";
        // A manifest entry without a file is passed over, so this walk does not report it.
        if (!scratch.Exists(file))
            continue;
        const auto record = scratch.ReadTagged(file);
        // The cast skips an empty result and records of another type. The visitor gets a reference
        // into a record held by this loop pass, so it must copy whatever it wants to keep.
        if (const auto* window = dynamic_cast<const DataWindow*>(record.get()))
            visit(file, *window);
    }
}

void RegisterWindowsContent(engine::ContentRegistry& registry) {
    registry.records.Register<DataWindow>("DataWindow");
    registry.records.Register<DataHUDElement>("DataHUDElement");
    // Only stored here; no record is read until the check is called.
    registry.checks.push_back(CheckCloseButtonLayers);

    auto& c = registry.components;
    c.Register<WindowBase>("WindowBase", ReadWindowBase);
    // HUD has no content fields beyond those of its base, so the lambda just passes it on as a
    // WindowBase.
    c.Register<HUD>("HUD", [](HUD& w, engine::FieldReader& f) { ReadWindowBase(w, f); });
    c.Register<WindowsWithContent>("WindowsWithContent", ReadWindowsWithContent);
    c.Register<HardInfoPanel>("HardInfoPanel",
                              [](HardInfoPanel& w, engine::FieldReader& f) { ReadWindowsWithContent(w, f); });
    c.Register<HudTransitionElement>("HudTransitionElement",
                                     [](HudTransitionElement& h, engine::FieldReader& f) {
                                         f.Read("ease", h.Ease);
                                         f.Read("side", h.Side);
                                         f.Read("time", h.Time);
                                     });
    c.Register<OpenCloseWindow>("OpenCloseWindow", ReadOpenCloseWindow);
    // Registered under its own name although the fields are the same, so content can choose which
    // of the two components a button gets.
    c.Register<MetaOpenCloseWindow>(
        "MetaOpenCloseWindow",
        [](MetaOpenCloseWindow& o, engine::FieldReader& f) { ReadOpenCloseWindow(o, f); });
}

}  // namespace game
