/*
 * Checks that the resource check accepts a playable battle scene and reports a faulty one at the
 * right place. Scenes are put together from JSON text and written to a temporary folder, then
 * checked against a registry with the engine's and the battle's content. The issues found are
 * compared by file and path, not by wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceCheck.h"
#include "infrastructure/installers/BattleInstallers.h"
#include "level/battle/BattleContent.h"
#include "support/TempFolder.h"

namespace {

// The types and the installer that a scene names in its JSON are looked up here by name, so
// whatever the scenes below use has to be registered.
engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterBattleContent(r);
    // Stands for the game's battle scene installer: only its battle record matters here.
    r.installers.Register("BattleSceneInstaller", game::InstallBattleScene);
    return r;
}

// The name and type go into the JSON unescaped, so they must not contain quotes. A health of 5 is
// written as 5.000000, which is still a valid number.
std::string Enemy(const std::string& name, const std::string& type, double health) {
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"(", "fields": {"health": )" +
           std::to_string(health) + "}}]}";
}

// A battle scene whose record lists the enemies under "Battle" by name; `extra` adds objects.
void WriteScene(const testsupport::TempFolder& dir, const std::string& enemies, const std::string& listed,
                const std::string& extra = "") {
    dir.Write("Scenes/_manifest.json", R"(["Battle_Location_1"])");
    // The listed text goes inside the enemies array, and enemies become the children of Battle.
    // The extra text follows Battle in the objects array, so it has to begin with a comma.
    dir.Write("Scenes/Battle_Location_1.scene.json",
              R"({"name": "Battle_Location_1", "parent": "app", "installers": [
                  {"type": "BattleSceneInstaller", "settings": {"enemies": [)" +
                  listed + R"(]}}],
                  "objects": [{"name": "Battle", "children": [)" +
                  enemies + "]}" + extra + "]}");
}

const std::string kScene = "Scenes/Battle_Location_1.scene.json";
const std::string kList = "installers[0].settings.enemies";

TEST(BattleContent, ABattleSceneWithEnemiesAndABossChecksClean) {
    testsupport::TempFolder dir;
    WriteScene(dir, Enemy("Guard", "Enemy", 5) + "," + Enemy("Boss", "Boss", 20),
               R"({"object": "Battle/Guard"}, {"object": "Battle/Boss"})");
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(BattleContent, TheCheckRefusesABattleSceneThatCouldNotBePlayedOrSaved) {
    // The path is where the issue must be reported: the list as a whole when an enemy is missing,
    // one entry for a bad enemy, or the object itself. A saved id comes from the scene's name and
    // the object's place under its parent. Guard under Battle and Ship under Ships are both at
    // place 0 and clash; in the case of equal names, Mast takes place 0, so the second Guard
    // differs in id and clashes by name alone.
    const struct {
        const char* name;
        std::string enemies;
        std::string listed;
        std::string extra;
        std::string path;
    } cases[] = {
        {"no enemy", "", "", "", kList},
        {"no boss: the level could never be won", Enemy("Guard", "Enemy", 5), R"({"object": "Battle/Guard"})",
         "", kList},
        {"an enemy without health", Enemy("Guard", "Enemy", 0) + "," + Enemy("Boss", "Gates", 20),
         R"({"object": "Battle/Guard"}, {"object": "Battle/Boss"})", "", kList + "[0]"},
        {"two enemies of one name", Enemy("Guard", "Enemy", 5),
         R"({"object": "Battle/Guard"}, {"object": "Ships/Guard"})",
         R"(, {"name": "Ships", "children": [{"name": "Mast"}, {"name": "Guard", "components": [
              {"type": "Boss", "fields": {"health": 5}}]}]})",
         kList + "[1]"},
        // Both would be "Battle_Location_1 0": the first under Battle, the second under Ships.
        {"two enemies sharing a saved id", Enemy("Guard", "Enemy", 5),
         R"({"object": "Battle/Guard"}, {"object": "Ships/Ship"})",
         R"(, {"name": "Ships", "children": [{"name": "Ship", "components": [
              {"type": "Boss", "fields": {"health": 5}}]}]})",
         "Ship"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one scene's files out of the next check.
        testsupport::TempFolder dir;
        WriteScene(dir, c.enemies, c.listed, c.extra);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        bool found = false;
        // One issue at the expected place is enough; a broken scene may give others as well.
        for (const auto& i : issues.All())
            found |= i.file == kScene && i.path == c.path;
        // Here a failure can mean that nothing was reported, so the list is tested before front()
        // is used.
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

}  // namespace
