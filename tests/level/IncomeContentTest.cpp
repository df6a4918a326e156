/*
 * Writes a small resource tree into a temporary folder, runs the engine's resource check over it
 * with the game's record types registered, and looks at the issues that come back. A sound tree
 * must give none, and a tree with one field spoiled must give an issue at the expected file and
 * field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceCheck.h"
#include "level/skills/SkillsContent.h"
#include "level/upgrades/UpgradesContent.h"
#include "level/workshops/WorkshopContent.h"
#include "support/TempFolder.h"

using engine::Json;

namespace {

engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterWorkshopContent(r);
    game::RegisterUpgradesContent(r);
    game::RegisterSkillsContent(r);
    // Stands for the game's scene installer: only its upgrade list matters here.
    r.installers.Register("SceneInstaller", [](engine::Context&, engine::FieldReader& f) {
        // The list is read and dropped. The entries are still checked, as the case expecting an
        // issue at upgrades[0] shows.
        std::vector<std::string> paths;
        f.Read("upgrades", paths);
    });
    return r;
}

// One scene listing a staff and a customer upgrade, a crate, and one skill.
void WriteTree(const testsupport::TempFolder& dir, const Json& staff, const Json& skill) {
    // Only the staff upgrade and the skill vary between tests. References leave out the file
    // ending: "U/Staff" is U/Staff.json and "T/Crate" is T/Crate.template.json.
    dir.Write("Sprites/_manifest.json", R"(["Sheet"])");
    dir.Write("Sprites/Sheet.sprites.json",
              R"({"texture": "Sprites/Sheet.png", "sprites": [{"name": "Pic", "rect": [0, 0, 8, 8]}]})");
    dir.Write("Scenes/_manifest.json", R"(["Level"])");
    dir.Write("Scenes/Level.scene.json", R"({"name": "Level", "parent": "app", "installers": [
        {"type": "SceneInstaller", "settings": {"upgrades": ["U/Staff", "U/Clients"]}}], "objects": []})");
    dir.Write("U/Staff.json", staff.dump());
    dir.Write("U/Clients.json", R"({"$type": "ClientsUpgrade", "icon": "Pic", "price": 5, "count": 1})");
    // The crate carries the staff component and the box below does not, so a test can name a
    // template that exists but does not fit.
    dir.Write("T/Crate.template.json", R"({"name": "Crate", "components": [{"type": "StaffPresenter"}]})");
    dir.Write("T/Box.template.json", R"({"name": "Box"})");
    dir.Write("StaticData/Skills/_manifest.json", R"(["Run"])");
    dir.Write("StaticData/Skills/Run.json", skill.dump());
}

Json Staff() {
    return Json::parse(
        R"({"$type": "StaffUpgrade", "icon": "Pic", "price": 5, "count": 1, "staffPresenter": "T/Crate"})");
}

Json Skill() {
    return Json::parse(R"({"$type": "DataSkill", "Type": "Run", "icon": "Pic",
        "skillUpgradesData": [{"Value": 1.1, "Cost": 0}, {"Value": 1.2, "Cost": 5}]})");
}

TEST(IncomeContent, UpgradesAndSkillsWhoseReferencesResolveCheckClean) {
    testsupport::TempFolder dir;
    WriteTree(dir, Staff(), Skill());
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The message is built only when the expectation fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(IncomeContent, TheCheckReportsWhatAnUpgradeOrASkillNamesAndCannotFind) {
    // Each case spoils one record and names where the issue belongs. A wrong record type is
    // reported at the scene's list entry, since the list is what asks for an upgrade.
    const struct {
        const char* name;
        const char* staff;  // patches, "" for none
        const char* skill;
        std::string file;
        std::string path;
    } cases[] = {
        {"a missing icon", R"({"icon": "Nothing"})", "", "U/Staff.json", "icon"},
        {"a crate without a staff crate", R"({"staffPresenter": "T/Box"})", "", "U/Staff.json",
         "staffPresenter"},
        {"a missing crate", R"({"staffPresenter": "T/None"})", "", "U/Staff.json", "staffPresenter"},
        {"no upgrade record", R"({"$type": "DataSkill"})", "", "Scenes/Level.scene.json",
         "installers[0].settings.upgrades[0]"},
        {"a skill without steps", "", R"({"skillUpgradesData": []})", "StaticData/Skills/Run.json",
         "skillUpgradesData"},
        {"a skill's missing icon", "", R"({"icon": "Nothing"})", "StaticData/Skills/Run.json", "icon"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder dir;
        Json staff = Staff();
        // A merge patch replaces the fields it names and keeps the others, so each case differs
        // from the sound record in one field. An array is replaced whole, which is how the skill
        // loses all its steps.
        if (*c.staff)
            staff.merge_patch(Json::parse(c.staff));
        Json skill = Skill();
        if (*c.skill)
            skill.merge_patch(Json::parse(c.skill));
        WriteTree(dir, staff, skill);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        // One matching issue is enough; a spoiled record may cause others too.
        bool found = false;
        for (const auto& i : issues.All())
            found |= i.file == c.file && i.path == c.path;
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

TEST(IncomeContent, AProductUpgradeNeedsAPurchaseSpotOfItsProductInItsScene) {
    testsupport::TempFolder dir;
    WriteTree(
        dir,
        Json::parse(R"({"$type": "ProfitUpgrade", "icon": "Pic", "price": 5, "workshopType": "Dagger"})"),
        Skill());
    // The icon resolves, but the scene's object list is empty, so no spot sells the dagger. The
    // issue belongs to the upgrade's own file and not to the scene.
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    bool found = false;
    for (const auto& i : issues.All())
        found |= i.file == "U/Staff.json" && i.path == "workshopType";
    EXPECT_TRUE(found) << (issues.Empty() ? "no issue" : issues.All().front().Describe());
}

}  // namespace
