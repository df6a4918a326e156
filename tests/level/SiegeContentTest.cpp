/*
 * Runs the resource check over small content trees written to a temporary folder and looks at the
 * issues it returns. One tree is complete and must give none; the others each break one relation
 * between thresholds, forms and clips, and the issue must name the right file and path. The
 * registry has to know each record, component and installer that the trees mention, as the check
 * reads them by those names.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceCheck.h"
#include "infrastructure/factories/DataUnit.h"
#include "infrastructure/installers/BattleInstallers.h"
#include "level/siege/SiegeContent.h"
#include "level/warriors/WarriorContent.h"
#include "support/TempFolder.h"

namespace {

// The strings given here are the ones the trees use as "$type" of a record and "type" of an
// installer, so a rename has to be made in both places.
engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    r.records.Register<game::DataUnit>("DataUnit");
    game::RegisterWarriorContent(r);
    game::RegisterSiegeContent(r);
    r.installers.Register("MonsterServiceInstaller", game::InstallMonsterServices);
    r.installers.Register("TransformationServiceInstaller", game::InstallTransformationService);
    return r;
}

// Builds the child objects as JSON, a comma going before each but the first. A count of 2 without
// monsters gives {"name": "Form_0"}, {"name": "Form_1"}; a count of 0 gives an empty string, which
// leaves the surrounding array valid.
std::string Forms(int count, bool monster) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += std::string(i ? ", " : "") + R"({"name": "Form_)" + std::to_string(i) + R"(")" +
               (monster ? R"(, "components": [{"type": "Monster"}])" : "") + "}";
    }
    return out;
}

// Refers to the objects made by Forms, so both must number their names alike from Form_0.
std::string Listed(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? ", " : "") + R"({"object": "Form_)" + std::to_string(i) + R"("})";
    return out;
}

// A monster level with its thresholds and target, and a bread winner with as many bread clips.
void WriteTree(const testsupport::TempFolder& dir, const std::string& thresholds, int forms, bool monsters,
               int breadClips) {
    dir.Write("Scenes/_manifest.json", R"(["Battle_Location_3"])");
    // The thresholds go in as raw JSON text, which lets a row pass an empty list or a value out of
    // range.
    dir.Write("Scenes/Battle_Location_3.scene.json",
              R"({"name": "Battle_Location_3", "parent": "app", "installers": [
                  {"type": "MonsterServiceInstaller", "settings": {"transformationValues": )" +
                  thresholds + R"(}}],
                  "objects": [{"name": "Target", "components": [{"type": "MonsterEatController", "fields": {
                      "objects": [)" +
                  Listed(forms) + R"(]}}], "children": [)" + Forms(forms, monsters) + "]}]}");
    // The clips share one name and length, since the rows vary just how many there are.
    std::string clips;
    for (int i = 0; i < breadClips; ++i)
        clips += std::string(i ? ", " : "") + R"({"clip": {"name": "Feed", "length": 1}})";
    dir.Write("StaticData/Units/_manifest.json", R"(["BreadWinner"])");
    // The check reaches the template through this record: the manifest names the unit, and the
    // unit's Template names the file written next.
    dir.Write("StaticData/Units/BreadWinner.json",
              R"({"$type": "DataUnit", "Type": "BreadWinner", "Template": "T/BreadWinner"})");
    dir.Write("T/BreadWinner.template.json", R"({"name": "BreadWinner", "components": [
        {"type": "Warrior"}, {"type": "BreadWinnerStateMachine", "fields": {"breadClips": [)" +
                                                 clips + "]}}]}");
}

// Where the issues are expected: the file relative to the content folder, and the path inside its
// JSON, with the installer at index 0 because the tree has a single one.
const std::string kScene = "Scenes/Battle_Location_3.scene.json";
const std::string kValues = "installers[0].settings.transformationValues";

TEST(SiegeContent, AMonsterLevelWithItsFormsAndBreadClipsChecksClean) {
    testsupport::TempFolder dir;
    // Two thresholds need three forms, the starting one and one for each level reached, and two
    // bread clips, one for each level at which the monster is still fed.
    WriteTree(dir, "[10, 20]", 3, true, 2);
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The message is built just when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(SiegeContent, TheCheckRefusesATransformationThatCouldNotBeShownOrFed) {
    // Each row keeps the other relations intact, so the issue can be put down to one cause. With
    // [-5], for instance, there are 2 forms and 1 clip, the right numbers for a single threshold,
    // and the sign alone is wrong.
    const struct {
        const char* name;
        std::string thresholds;
        int forms;
        bool monsters;
        int clips;
        std::string file, path;
    } cases[] = {
        {"no threshold", "[]", 1, true, 0, kScene, kValues},
        {"a threshold of 0: the progress divides by it", "[10, 0]", 3, true, 2, kScene, kValues + "[1]"},
        {"a negative threshold", "[-5]", 2, true, 1, kScene, kValues + "[0]"},
        {"no completed form", "[10, 20]", 2, true, 2, kScene, "Target"},
        {"a monster form without its Monster", "[10, 20]", 3, false, 2, kScene, "Target"},
        {"a bread clip short", "[10, 20]", 3, true, 1, "T/BreadWinner.template.json", "breadClips"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder dir;
        WriteTree(dir, c.thresholds, c.forms, c.monsters, c.clips);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        // One issue with this exact file and path is enough, and others may stand beside it. For
        // [10, 0] the path ends in [1], the index of the zero.
        bool found = false;
        for (const auto& issue : issues.All())
            found |= issue.file == c.file && issue.path == c.path;
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

TEST(SiegeContent, AWarriorAnimatorListsEachProductOnceAmongItsAttackClips) {
    testsupport::TempFolder dir;
    dir.Write("StaticData/Units/_manifest.json", R"(["Warrior"])");
    dir.Write("StaticData/Units/Warrior.json",
              R"({"$type": "DataUnit", "Type": "Warrior", "Template": "T/Warrior"})");
    // Both clips are for the product Spear and differ just in the clip's name, so it is the
    // repeated product that is refused.
    dir.Write("T/Warrior.template.json", R"({"name": "Warrior", "components": [{"type": "Warrior"},
        {"type": "WarriorAnimator", "fields": {"attackClips": [
            {"type": "Spear", "clip": {"name": "A", "length": 1}}, {"type": "Spear", "clip": {"name": "B", "length": 1}}]}}]})");
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // Fatal, as the lines below read the first issue.
    ASSERT_FALSE(issues.Empty());
    EXPECT_EQ(issues.All().front().file, "T/Warrior.template.json");
    EXPECT_EQ(issues.All().front().path, "attackClips");
}

}  // namespace
