/*
 * Makes the skill records and skill windows loadable from content and adds a check of the records.
 * Registration stores readers and the check function; the check later walks the manifest of the
 * skills folder and reports problems to the store's issues instead of stopping at the first. Each
 * reader fills the public fields of its component from named content fields.
 */
#include "level/skills/SkillsContent.h"

#include <memory>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/skills/DataSkill.h"
#include "level/skills/SkillWidget.h"
#include "level/skills/SkillsPanel.h"
#include "level/skills/SkillsUpgradePanel.h"

namespace game {

namespace {

// A skill has steps, and its icon is in a sprite sheet.
void CheckSkills(engine::ContentCheckContext& c) {
    const std::string folder(AssetPath::DataSkills);
    for (const std::string& entry : c.store.Manifest(folder)) {
        // Manifest entries carry no folder or extension, so both are added to get the file to
        // read.
        const std::string file = folder + "/" + entry + ".json";
        if (!c.store.Exists(file))
            continue;  // the manifest check reports it
        // The cast gives null when the file yields no record or one of another type.
        auto skill = std::dynamic_pointer_cast<DataSkill>(c.store.ReadTagged(file));
        if (!skill)
            continue;  // the static data check reports it
        // An empty table would leave the skill with price and value 0, as DataSkill falls back to
        // these without a step. The icon is still checked afterwards, so one file can report both
        // issues.
        if (skill->Steps().empty())
            c.store.Issues().Add(file, "skillUpgradesData", "a skill needs at least one step");
        // The empty name is tested first, so it is reported without a sprite lookup.
        if (skill->Icon().empty() || !c.store.FindSprite(skill->Icon()))
            c.store.Issues().Add(file, "icon", "the icon '" + skill->Icon() + "' is in no sprite sheet");
    }
}

}  // namespace

void RegisterSkillsContent(engine::ContentRegistry& registry) {
    // The string is the type tag by which ReadTagged can produce a DataSkill.
    registry.records.Register<DataSkill>("DataSkill");
    registry.checks.push_back(CheckSkills);

    auto& c = registry.components;
    // The names in quotes are the keys in the content; renaming one here means changing the
    // content as well.
    c.Register<SkillWidget>("SkillWidget", [](SkillWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadObject("question", w.Question);
        f.ReadComponent("button", w.Button);
        f.ReadComponent("switchSprites", w.SwitchSprites);
    });
    c.Register<SkillsPanel>("SkillsPanel", [](SkillsPanel& p, engine::FieldReader& f) {
        // Both windows read the fields shared by windows with content first, then their own.
        ReadWindowsWithContent(p, f);
        f.ReadComponent("container", p.Container);
        // This is a template, not an object in the window: the panel creates one card from it per
        // skill.
        f.ReadTemplate("skillWidget", p.WidgetTemplate);
        f.ReadComponent("unlockButton", p.UnlockButtonHandle);
        f.ReadComponent("stateSwitcher", p.StateSwitcher);
        f.ReadObject("bottom", p.Bottom);
        f.ReadComponent("closeButton", p.CloseButton);
    });
    c.Register<SkillsUpgradePanel>("SkillsUpgradePanel", [](SkillsUpgradePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("widget", p.Widget);
        f.ReadComponent("upgradeDescription", p.UpgradeDescription);
        f.ReadComponent("name", p.NameText);
        f.ReadComponent("mainDescription", p.MainDescription);
        f.ReadComponent("upgradeValueText", p.UpgradeValueText);
        f.ReadComponent("upgradeButton", p.UpgradeButtonHandle);
        f.ReadComponent("stateSwitcher", p.StateSwitcher);
        f.ReadObject("bottom", p.Bottom);
        f.ReadComponent("closeButton", p.CloseButton);
    });
}

}  // namespace game
