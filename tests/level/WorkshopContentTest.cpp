/*
 * Writes small resource folders to a temporary place and runs the resource check over them,
 * expecting each content error at an exact file and field path. The helpers produce a valid tree,
 * and every case patches one detail of it, so the single issue expected can come only from that
 * patch. Unpatched trees must check clean, and one of them is also loaded through the store into
 * the static data service. The records are written first, then the scene if a test needs one, and
 * only then is the folder checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/helpers/InfrastructureComponents.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "level/workshops/DataBattleWorkshop.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkshopContent.h"
#include "support/TempFolder.h"

using engine::Json;
using game::WorkshopType;

namespace {

// The components and record types named in the JSON must be registered here before a folder is
// checked or loaded. One registry serves all cases of a test, since it holds types and no folder
// contents.
engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterInfrastructureComponents(r);
    game::RegisterWorkshopContent(r);
    return r;
}

// A valid record of the type, whose order is the type alone.
Json Workshop(const char* type) {
    // There is no creationPoint here, which is accepted as long as no purchase spot uses the
    // record. The star's numBuild of 2 is what the scene tests later match with two points.
    Json j = Json::parse(R"({
      "$type": "DataWorkshop", "cost": 10, "productionTime": 2, "profit": 4, "upgrade": 10,
      "dataStars": [{"levelToStar": 10, "numBuild": 2, "profitUpgrade": 2}],
      "itemModel": "Templates/Item", "icon": "icon",
      "dataOrder": {"icon": "icon", "orders": []}
    })");
    j["Type"] = type;
    // The last step of an order must be the record's own type, so the plain record has itself as
    // its only step.
    j["dataOrder"]["orders"].push_back(type);
    return j;
}

// A folder with a sprite, a template and the given workshop records, in manifest order.
void WriteTree(const testsupport::TempFolder& dir, const std::vector<Json>& records) {
    dir.Write("Templates/Item.template.json", R"({"name": "Item"})");
    dir.Write("Sprites/_manifest.json", R"(["ui"])");
    // The sprite name is what the records refer to; the texture is only named and no image is
    // written.
    dir.Write("Sprites/ui.sprites.json", R"({"texture": "Sprites/ui.png", "sprites": [{"name": "icon"}]})");
    Json manifest = Json::array();
    for (const Json& r : records) {
        // The type serves as both file name and manifest entry, so the records in one list need
        // different types. A second one of the same type would overwrite the first file and be
        // listed twice.
        const std::string name = r["Type"].get<std::string>();
        manifest.push_back(name);
        dir.Write("StaticData/Workshops/" + name + ".json", r.dump());
    }
    dir.Write("StaticData/Workshops/_manifest.json", manifest.dump());
}

TEST(WorkshopContent, TheResourceCheckReportsEachContentError) {
    struct Case {
        const char* name;
        const char* patch;  // merged into the Dagger record
        const char* expectPath;
    };
    // A merge patch joins objects key by key but replaces arrays whole. Patching dataOrder.orders
    // therefore keeps the order's icon, while a dataStars patch drops the original star. Indexes
    // in the paths start at 0, so the second star is dataStars[1].
    const Case cases[] = {
        {"a workshop without stars", R"({"dataStars": []})", "dataStars"},
        {"a star of no levels", R"({"dataStars": [{"levelToStar": 5}, {"levelToStar": 0}]})",
         "dataStars[1].levelToStar"},
        {"an order for another product", R"({"dataOrder": {"orders": ["Dagger", "Axe"]}})",
         "dataOrder.orders"},
        {"an order without steps", R"({"dataOrder": {"orders": []}})", "dataOrder.orders"},
        {"a step no workshop makes", R"({"dataOrder": {"orders": ["Ingot", "Dagger"]}})",
         "dataOrder.orders[0]"},
        {"a missing icon", R"({"icon": "gone"})", "icon"},
        {"a missing order icon", R"({"dataOrder": {"icon": "gone"}})", "dataOrder.icon"},
        {"a missing product model", R"({"itemModel": "Templates/Gone"})", "itemModel"},
        {"a missing slot template", R"({"creationPoint": "Templates/Gone"})", "creationPoint"},
        {"a battle workshop's missing skin", R"({"$type": "DataBattleWorkshop", "skin": "Templates/Gone"})",
         "skin"},
    };
    const engine::ContentRegistry registry = MakeRegistry();
    for (const Case& c : cases) {
        testsupport::TempFolder dir;
        Json dagger = Workshop("Dagger");
        dagger.merge_patch(Json::parse(c.patch));
        // Axe is present so that an order ending in Axe fails for naming another product and not
        // for an unknown step. Ingot is left out on purpose, which makes it the step that no
        // workshop makes.
        WriteTree(dir, {Workshop("Axe"), dagger});
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        bool found = false;
        for (const auto& i : issues.All())
            found |= i.file == "StaticData/Workshops/Dagger.json" && i.path == c.expectPath;
        // The condition keeps front() from being called on an empty list when the check found
        // nothing.
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
        // Exactly one issue: a fault must not bring follow-up reports, and the untouched Axe
        // record must stay without any.
        EXPECT_EQ(issues.Size(), 1u) << c.name;
    }
}

// A product of two steps at two workshops, and a battle workshop, check clean and load into the
// static data registry under their types.
TEST(WorkshopContent, AGoodFolderChecksCleanAndLoadsByType) {
    testsupport::TempFolder dir;
    Json sword = Workshop("Sword");
    // Sword is made in two steps, so an Ingot record has to be in the same tree, and Sword itself
    // comes last.
    sword["dataOrder"]["orders"] = Json::array({"Ingot", "Sword"});
    Json spear = Workshop("Spear");
    spear["$type"] = "DataBattleWorkshop";
    spear["skin"] = "Templates/Item";
    WriteTree(dir, {Workshop("Ingot"), sword, spear});
    const engine::ContentRegistry registry = MakeRegistry();
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only with at least one issue.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();

    engine::ResourceStore store(dir.Path(), registry);
    game::StaticDataService data(store);
    const auto* loaded = data.GetData<game::DataWorkshop>(WorkshopType::Sword);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->DataOrder().Orders,
              (std::vector<WorkshopType>{WorkshopType::Ingot, WorkshopType::Sword}));
    // Asking for the derived type shows that "$type" chose the class of the loaded record.
    EXPECT_NE(data.GetData<game::DataBattleWorkshop>(WorkshopType::Spear), nullptr);
}

// A level scene with one purchase spot of Dagger over the slot, workshop and crate templates.
void WriteSpotScene(const testsupport::TempFolder& dir, const Json& spotFields) {
    // Each template carries one root component that suits one field of the spot. The cases below
    // get a wrong root simply by naming another of these three.
    dir.Write("Templates/Slot.template.json",
              R"({"name": "Slot", "components": [{"type": "CreationPoint"}]})");
    dir.Write("Templates/Workshop.template.json",
              R"({"name": "Workshop", "components": [{"type": "Workshop"}]})");
    dir.Write("Templates/Crate.template.json",
              R"({"name": "Crate", "components": [{"type": "WorkshopPresenter"}]})");
    // The points refer by name to the two child objects, P0 and P1, that the scene below gives the
    // spot.
    Json fields = Json::parse(R"({"dataWorkshop": "Dagger",
        "workshopTemplate": {"template": "Templates/Workshop"}, "workshopPresenter": {"template": "Templates/Crate"},
        "points": [{"object": "P0"}, {"object": "P1"}]})");
    // Applied over the full set of fields, so an empty patch leaves a spot that can play.
    fields.merge_patch(spotFields);
    Json scene = Json::parse(R"({"name": "Level", "objects": [{"name": "Spot",
        "children": [{"name": "P0"}, {"name": "P1"}]}]})");
    // The inner braces hold two key and value pairs and become an object, while Json::array keeps
    // the outer level a list. The result is one component with its type and fields.
    scene["objects"][0]["components"] = Json::array({{{"type", "WorkShopCreator"}, {"fields", fields}}});
    dir.Write("Scenes/_manifest.json", R"(["Level"])");
    dir.Write("Scenes/Level.scene.json", scene.dump());
}

TEST(WorkshopContent, TheResourceCheckReportsPurchaseSpotsThatCannotPlay) {
    struct Case {
        const char* name;
        const char* recordPatch;  // merged into the Dagger record
        const char* spotPatch;    // merged into the spot's fields
        const char* expectFile;
        // In a scene the path is object, component and field, as in Spot.WorkShopCreator.points;
        // in a record it is the field alone.
        const char* expectPath;
    };
    // The first case raises the last star to 3 slots against the 2 points of the scene. A record
    // without a slot template is reported at the spot that uses it, because the record alone is
    // acceptable.
    const Case cases[] = {
        {"fewer slot points than the last star's slots",
         R"({"dataStars": [{"levelToStar": 2, "numBuild": 3}]})", "{}", "Scenes/Level.scene.json",
         "Spot.WorkShopCreator.points"},
        {"a slot template without a slot", R"({"creationPoint": "Templates/Item"})", "{}",
         "StaticData/Workshops/Dagger.json", "creationPoint"},
        {"a record without a slot template", R"({"creationPoint": ""})", "{}", "Scenes/Level.scene.json",
         "Spot.WorkShopCreator.dataWorkshop"},
        {"a spot of a type without a record", "{}", R"({"dataWorkshop": "Crossbow"})",
         "Scenes/Level.scene.json", "Spot.WorkShopCreator.dataWorkshop"},
        {"a workshop template without a workshop", "{}",
         R"({"workshopTemplate": {"template": "Templates/Crate"}})", "Scenes/Level.scene.json",
         "Spot.WorkShopCreator.workshopTemplate"},
        {"a crate template without a crate", "{}", R"({"workshopPresenter": {"template": "Templates/Slot"}})",
         "Scenes/Level.scene.json", "Spot.WorkShopCreator.workshopPresenter"},
    };
    const engine::ContentRegistry registry = MakeRegistry();
    for (const Case& c : cases) {
        testsupport::TempFolder dir;
        Json dagger = Workshop("Dagger");
        // Set before the patch is merged, so a case can replace the slot template or blank it.
        dagger["creationPoint"] = "Templates/Slot";
        dagger.merge_patch(Json::parse(c.recordPatch));
        // Dagger is the only record, which is why a spot of type Crossbow has nothing to refer to.
        WriteTree(dir, {dagger});
        WriteSpotScene(dir, Json::parse(c.spotPatch));
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        bool found = false;
        for (const auto& i : issues.All())
            found |= i.file == c.expectFile && i.path == c.expectPath;
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
        EXPECT_EQ(issues.Size(), 1u) << c.name;
    }

    // Two points for the record's two slots, and the right roots: clean.
    testsupport::TempFolder dir;
    Json dagger = Workshop("Dagger");
    dagger["creationPoint"] = "Templates/Slot";
    WriteTree(dir, {dagger});
    // An empty object patches nothing, so this is the same spot as in the cases, without a fault.
    WriteSpotScene(dir, Json::object());
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

}  // namespace
