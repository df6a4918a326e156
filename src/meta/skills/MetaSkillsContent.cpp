/*
 * Connects the skill and forge data to the engine: it registers how the fields of the windows and
 * widgets are read, and adds a content check over the skill records and forge tables. Two shared
 * readers hold the fields that several types have in common, so a field added there reaches each
 * type that calls them. The check adds its findings to the store's issues and goes on to the next
 * record rather than stopping at the first one.
 */
#include "meta/skills/MetaSkillsContent.h"

#include <memory>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSprites.h"
#include "infrastructure/windows/WindowsContent.h"
#include "meta/forge/DataForge.h"
#include "meta/forge/ForgePanelWidget.h"
#include "meta/forge/MetaForgeMakePanel.h"
#include "meta/forge/MetaForgePanel.h"
#include "meta/skills/MetaDataSkill.h"
#include "meta/skills/MetaSkillWidget.h"
#include "meta/skills/MetaSkillsPanel.h"
#include "meta/skills/MetaSkillsUpgradePanels.h"
#include "meta/stats/Stats.h"
#include "meta/ui/StatBoxWidget.h"
#include "meta/ui/equipment/MetaItemWidgets.h"

namespace game {

namespace {

// A skill has a step for its locked level and its icon is in a sprite sheet; the forge has a table
// for every level the Forge skill reaches, each row's chance at least 0.
void CheckSkillsAndForge(engine::ContentCheckContext& c) {
    const std::string folder(AssetPath::DataMetaSkills);
    // Stays 0 when no Forge skill is read, and then the forge file is not required. A later Forge
    // record replaces the count of an earlier one.
    size_t forgeLevels = 0;
    for (const std::string& entry : c.store.Manifest(folder)) {
        const std::string file = folder + "/" + entry + ".json";
        if (!c.store.Exists(file))
            continue;  // the manifest check reports it
        // The tagged record can be of another type, in which case the cast gives null.
        auto skill = std::dynamic_pointer_cast<MetaDataSkill>(c.store.ReadTagged(file));
        if (!skill)
            continue;  // the static data check reports it
        if (skill->Steps().empty())
            c.store.Issues().Add(file, "skillUpgradesData", "a skill needs at least its locked step");
        // The empty name is tested first, so the sheet lookup runs only with a real name.
        if (skill->Icon().empty() || !c.store.FindSprite(skill->Icon()))
            c.store.Issues().Add(file, "icon", "the icon '" + skill->Icon() + "' is in no sprite sheet");
        // Steps include the locked one, so 5 steps mean levels 0 to 4 and 5 forge tables.
        if (skill->Type == MetaSkillType::Forge)
            forgeLevels = skill->Steps().size();
    }
    const std::string forgeFile = std::string(AssetPath::DataForge) + ".json";
    DataForge forge;
    // Without the file or a readable record there are no tables to go through, so the function
    // ends here either way; it is an issue only if a Forge skill has steps.
    if (!c.store.Exists(forgeFile) || !c.store.LoadRecord(AssetPath::DataForge, forge)) {
        if (forgeLevels > 0)
            c.store.Issues().Add(forgeFile, {}, "the forge needs its chance tables");
        return;
    }
    // More tables than levels are accepted. With 5 steps and 4 tables, the message names level 4
    // as the one reached. The subtraction can't wrap, since this branch needs forgeLevels above 0.
    if (forge._containers.size() < forgeLevels)
        c.store.Issues().Add(forgeFile, "containers",
                             "the Forge skill reaches level " + std::to_string(forgeLevels - 1) + "; each level needs a table");
    for (size_t i = 0; i < forge._containers.size(); ++i) {
        for (const RarityInfo& row : forge._containers[i].RarityInfos) {
            // A chance of exactly 0 passes, and the sum of a table's chances isn't checked here.
            // One issue is added per negative row, so a table with two such rows is reported
            // twice.
            if (row.Value < 0)
                c.store.Issues().Add(forgeFile, "containers[" + std::to_string(i) + "]", "a chance is at least 0");
        }
    }
}

// Shared by both upgrade windows, which call it before reading their own fields. The keys are the
// names used in the content, so changing one here means changing the content of both windows.
void ReadUpgradeBase(MetaSkillsUpgradePanelBase& p, engine::FieldReader& f) {
    ReadWindowsWithContent(p, f);
    f.ReadComponent("widget", p.Widget);
    f.ReadComponent("name", p.NameText);
    f.ReadComponent("mainDescription", p.MainDescription);
    f.ReadComponent("upgradeButton", p.UpgradeButtonHandle);
    f.ReadObject("bottom", p.Bottom);
    f.ReadComponent("buttonStateSwitcher", p.StateSwitcher);
    f.ReadComponent("closeButton", p.CloseButton);
}

// Takes the row by its base type, so the reader of UpgradeForgeSkillWidget can call it and then
// read only the extra field.
void ReadForgeRow(ForgePanelWidget& w, engine::FieldReader& f) {
    f.ReadComponent("bg", w.Bg);
    f.ReadComponent("rarity", w.Rarity);
    f.ReadComponent("value", w.Value);
    f.Read("useColor", w.UseColor);
}

}  // namespace

void RegisterMetaSkillsContent(engine::ContentRegistry& registry) {
    registry.records.Register<MetaDataSkill>("MetaDataSkill");
    registry.checks.push_back(CheckSkillsAndForge);

    auto& c = registry.components;
    c.Register<MetaSkillWidget>("MetaSkillWidget", [](MetaSkillWidget& w, engine::FieldReader& f) {
        f.ReadComponent("buttonWithText", w.ButtonWithTextHandle);
        f.ReadComponent("icon", w.Icon);
        f.ReadComponents("switchSprites", w.SwitchSpritesList);
    });
    c.Register<MetaSkillsPanel>("MetaSkillsPanel", [](MetaSkillsPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadTemplate("skillWidget", p.SkillWidgetTemplate);
        f.ReadComponent("widgetContent", p.WidgetContent);
        f.ReadComponent("closeButton", p.CloseButton);
    });
    c.Register<MetaSkillsUpgradePanel>("MetaSkillsUpgradePanel", [](MetaSkillsUpgradePanel& p, engine::FieldReader& f) {
        ReadUpgradeBase(p, f);
        f.ReadComponent("upgradeDescription", p.UpgradeDescription);
        f.ReadComponent("upgradeValueText", p.UpgradeValueText);
    });
    c.Register<MetaSkillForgeUpgradePanel>("MetaSkillForgeUpgradePanel",
                                           [](MetaSkillForgeUpgradePanel& p, engine::FieldReader& f) {
                                               ReadUpgradeBase(p, f);
                                               // Order matters: the panel pairs the widget at
                                               // position i with row i of the forge table.
                                               f.ReadComponents("forgeSkillWidgets", p.ForgeSkillWidgets);
                                           });
    c.Register<ForgePanelWidget>("ForgePanelWidget", ReadForgeRow);
    c.Register<UpgradeForgeSkillWidget>("UpgradeForgeSkillWidget", [](UpgradeForgeSkillWidget& w, engine::FieldReader& f) {
        ReadForgeRow(w, f);
        f.ReadComponent("newValue", w.NewValue);
    });
    c.Register<MetaForgePanel>("MetaForgePanel", [](MetaForgePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponents("widgets", p.Widgets);
        f.ReadComponent("resourceText", p.ResourceText);
        f.ReadComponent("makeButton", p.MakeButtonHandle);
        f.ReadComponent("upgradeButton", p.UpgradeButton);
        f.ReadComponent("buttonStateSwitcher", p.StateSwitcher);
        f.ReadComponent("animator", p.Anvil);
        f.ReadComponent("closeButton", p.CloseButton);
    });
    c.Register<MetaForgeMakePanel>("MetaForgeMakePanel", [](MetaForgeMakePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadTemplate("itemPanel", p.ItemPanelTemplate);
        f.ReadObject("arrowIcon", p.ArrowIcon);
        f.ReadComponent("wear", p.Wear);
        f.ReadComponent("take", p.Take);
        f.ReadComponent("panels", p.Panels);
    });
    // Reads no window fields, unlike the panels above that start with ReadWindowsWithContent.
    c.Register<MetaForgeItemInfoPanel>("MetaForgeItemInfoPanel", [](MetaForgeItemInfoPanel& p, engine::FieldReader& f) {
        f.ReadComponent("itemName", p.ItemName);
        f.ReadComponent("rarityType", p.RarityType);
        f.ReadComponent("rarityTypeSymbol", p.RarityTypeSymbol);
        f.ReadComponent("itemWidget", p.ItemWidget);
        f.ReadComponent("frame", p.Frame);
        f.ReadComponents("statBoxWidgets", p.StatBoxWidgets);
        f.ReadComponent("propertyWidgetContent", p.PropertyWidgetContent);
        f.ReadTemplate("propertyWidget", p.PropertyTemplate);
    });
}

}  // namespace game
