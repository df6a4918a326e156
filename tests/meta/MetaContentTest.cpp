/*
 * Checks the resource check for arena content: a complete arena raises no issue, and each of
 * several broken ones raises an issue at the expected file and field. Write turns an Arena value
 * into a small resource tree in a temporary folder, and CheckResources reads that folder with the
 * registry built here. The defaults of Arena describe content that passes, so a test changes one
 * field to break one rule. The JSON pieces are joined as plain text, so each field must hold text
 * that fits its place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/ResourceCheck.h"
#include "meta/MetaContent.h"
#include "progression/rewards/DataRewardKinds.h"
#include "support/TempFolder.h"

namespace {

engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterMetaContent(r);
    // The reward records an offer names.
    r.records.Register<game::DataRewardChest>("DataRewardChest");
    return r;
}

// The enemies have to cover these effects between them. The arena has a single enemy, so it
// carries the full list.
const std::string kEveryEffect =
    R"([{"propertyType": "Stun", "chance": 5}, {"propertyType": "Dodge", "chance": 5},
    {"propertyType": "Combo", "chance": 5}, {"propertyType": "Regeneration", "chance": 5},
    {"propertyType": "HealthSteal", "chance": 5}, {"propertyType": "CriticalDamage", "chance": 5},
    {"propertyType": "Poison", "chance": 5}, {"propertyType": "Bleeding", "chance": 5}])";
// Serves both the enemy and the equipment record; each needs all three types, and an enemy must
// list none of them twice.
const std::string kStats = R"([{"statType": "Health", "value": 100}, {"statType": "Damage", "value": 10},
    {"statType": "Dexterity", "value": 10}])";

// One arena to be written, with defaults that pass the check. The strings go into the JSON
// unescaped: the stats and properties are whole arrays, the others bare names.
struct Arena {
    std::string enemyStats = kStats;
    std::string enemyProperties = kEveryEffect;
    std::string levelRoot = "MetaLevel";
    int points = 4;
    std::string equipSlot = "Hand";
    std::string equipStats = kStats;
    // The chests panel's offer records; none writes no panel.
    std::string chests;
};

// An arena scene with its templates, and one equipment record.
void Write(const testsupport::TempFolder& dir, const Arena& a) {
    dir.Write("Templates/Hero.template.json", R"({"name": "Hero", "components": [{"type": "MetaPlayer"}]})");
    dir.Write("Templates/Enemy.template.json",
              R"({"name": "Enemy", "components": [{"type": "MetaEnemy", "fields": {"baseStats": )" +
                  a.enemyStats + R"(, "equipProperties": )" + a.enemyProperties + "}}]}");
    dir.Write("Templates/Level.template.json",
              R"({"name": "Level", "components": [{"type": ")" + a.levelRoot + R"("}]})");
    dir.Write("Templates/Chest.template.json", R"({"name": "Chest", "components": [{"type": "MetaChest"}]})");
    dir.Write("Templates/Portal.template.json", R"({"name": "Portal"})");
    // Builds the references and the objects they name together, so every point resolves whatever
    // the count. For two points the references are P0 and P1 with a comma between them, while each
    // child starts with a comma because it follows the Spawn object.
    std::string points, children;
    for (int i = 0; i < a.points; ++i) {
        points += std::string(i ? ", " : "") + R"({"object": "P)" + std::to_string(i) + R"("})";
        children += R"(, {"name": "P)" + std::to_string(i) + R"("})";
    }
    dir.Write("Scenes/_manifest.json", R"(["Meta"])");
    dir.Write("Scenes/Meta.scene.json",
              R"({"name": "Meta", "parent": "active", "objects": [{"name": "Arena",
        "components": [{"type": "MetaDataScene", "fields": {"camera": {"object": "Camera"},
            "points": [)" +
                  points + R"(], "enemySpawnPoint": {"object": "Spawn"}, "worldTransform": {"object": ""},
            "chestSpawnPoint": {"object": "Spawn"}, "player": {"template": "Templates/Hero"},
            "enemies": [{"template": "Templates/Enemy"}], "levels": [{"template": "Templates/Level"}],
            "chest": {"template": "Templates/Chest"}, "portal": {"template": "Templates/Portal"}}}],
        "children": [{"name": "Camera", "components": [{"type": "Camera"}]}, {"name": "Spawn"})" +
                  children + "]}]}");
    dir.Write("Sprites/_manifest.json", R"(["Meta"])");
    // The sprite's name has to match the icon of the sword record written below.
    dir.Write("Sprites/Meta.sprites.json", R"({"texture": "Sprites/Meta.png", "sprites": [
        {"name": "Icon_Sword", "rect": [0, 0, 8, 8]}]})");
    // Both offers are written whichever one the widget names, so a panel case can also raise
    // issues about the other offer.
    if (!a.chests.empty()) {
        dir.Write("StaticData/Meta/Chests/Plain.json",
                  R"({"$type": "DataMetaRewardChest", "chestType": "Small_Box"})");
        // An offer whose chest reward holds two chests.
        dir.Write("StaticData/Meta/Chests/TwoChests.json",
                  R"({"$type": "DataMetaRewardChest", "chestType": "Small_Box", "useAds": true,
                      "rewards": ["StaticData/Rewards/Two"]})");
        dir.Write("StaticData/Rewards/Two.json",
                  R"({"$type": "DataRewardChest", "chests": ["StaticData/Chests/A", "StaticData/Chests/B"]})");
        dir.Write("UI/Windows/MetaChestsPanel.template.json",
                  R"({"name": "MetaChestsPanel", "components": [{"type": "MetaChestsPanel", "fields": {
                      "chestWidgets": [{"object": "Chest"}]}}], "children": [{"name": "Chest", "components": [
                      {"type": "MetaChestWidget", "fields": {"chest": ")" +
                      a.chests + R"("}}]}]})");
    }
    dir.Write("StaticData/Meta/Equip/_manifest.json", R"(["Sword"])");
    dir.Write("StaticData/Meta/Equip/Sword.json",
              R"({"$type": "DataEquip", "Type": "Sword", "itemContainer": ")" + a.equipSlot +
                  R"(", "icon": "Icon_Sword", "stats": )" + a.equipStats + "}");
}

TEST(MetaContent, AnArenaWithEveryPartChecksClean) {
    testsupport::TempFolder dir;
    Write(dir, {});
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The message is built only when the check fails, and then there is at least one issue for
    // front() to return.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(MetaContent, TheCheckRefusesAnArenaThatCouldNotBePlayed) {
    const std::string scene = "Scenes/Meta.scene.json";
    const std::string equip = "StaticData/Meta/Equip/Sword.json";
    // All three types are present, so the second Health is the only thing wrong with the list.
    Arena twiceHealth;
    twiceHealth.enemyStats = R"([{"statType": "Health", "value": 1}, {"statType": "Health", "value": 1},
        {"statType": "Damage", "value": 1}, {"statType": "Dexterity", "value": 1}])";
    Arena noDexterity;
    noDexterity.enemyStats = R"([{"statType": "Health", "value": 1}, {"statType": "Damage", "value": 1}])";
    Arena fewEffects;
    fewEffects.enemyProperties = R"([{"propertyType": "Stun", "chance": 5}])";
    Arena plainLevel;
    // Camera is a component the scene uses as well, so the template stays readable and lacks only
    // its MetaLevel.
    plainLevel.levelRoot = "Camera";
    Arena threePoints;
    threePoints.points = 3;
    Arena unworn;
    unworn.equipSlot = "None";
    Arena lostOffer;
    lostOffer.chests = "StaticData/Meta/Chests/Missing";
    Arena noAd;
    // Plain does not set useAds, which leaves the panel without an offer for an ad. TwoChests does
    // set it, so that case is not about the ad.
    noAd.chests = "StaticData/Meta/Chests/Plain";
    Arena twoChests;
    twoChests.chests = "StaticData/Meta/Chests/TwoChests";
    Arena itemStats;
    itemStats.equipStats = R"([{"statType": "Damage", "value": 3}])";
    const struct {
        const char* what;
        Arena arena;
        // Where the issue has to be reported, which is not always where the mistake was written.
        // Faults in the enemy and level templates are reported on the scene that names them, and a
        // reward of two chests on the offer, not on the reward's own file.
        std::string file, path;
    } cases[] = {
        {"a stat listed twice", twiceHealth, scene, "enemies[0].baseStats"},
        {"a stat missing", noDexterity, scene, "enemies[0].baseStats"},
        {"the enemies leave out an effect", fewEffects, scene, "enemies"},
        {"a level template without its MetaLevel", plainLevel, scene, "levels[0]"},
        {"a step without its point", threePoints, scene, "points"},
        {"equipment worn in no slot", unworn, equip, "itemContainer"},
        {"equipment stats without every type", itemStats, equip, "stats"},
        {"a chest widget naming no offer", lostOffer, "UI/Windows/MetaChestsPanel.template.json",
         "chestWidgets[0]"},
        {"no chest for an ad", noAd, "UI/Windows/MetaChestsPanel.template.json", "chestWidgets"},
        {"a chest reward of two chests", twoChests, "StaticData/Meta/Chests/TwoChests.json", "rewards"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so files of an earlier one, such as the chests panel, are
        // not checked again.
        testsupport::TempFolder dir;
        Write(dir, c.arena);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        bool found = false;
        // One broken part may raise several issues, so the expected one is searched for among
        // them, by file and path and not by its wording.
        for (const auto& i : issues.All())
            found |= i.file == c.file && i.path == c.path;
        // A miss can also mean that nothing was reported, so the list is tested before front() is
        // used.
        EXPECT_TRUE(found) << c.what << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

}  // namespace
