/*
 * Runs the engine's resource check over a small content tree written to a temporary folder, with a
 * registry that knows both the engine's components and the wardrobe's records. One test expects an
 * intact tree to give no issue; the other breaks one member of the crown's record at a time and
 * expects an issue at that member's path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceCheck.h"
#include "level/wardrobe/WardrobeContent.h"
#include "support/TempFolder.h"

using engine::Json;

namespace {

engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterWardrobeContent(r);
    return r;
}

Json Crown() {
    return Json::parse(R"({"$type": "DataItem", "Type": "King_Crown", "itemContainer": "Head",
        "rarityType": "Legendary", "icon": "Icon", "model": "Templates/Items/Model",
        "boosts": [{"$type": "AllProfitBoost", "description": "+{value}%", "value": 25, "isForAll": true}],
        "blueprintItems": ["Cowboy_Hat", "Citizen_Hat"]})");
}

// Two plain hats and the crown made of them.
void WriteTree(const testsupport::TempFolder& dir, const Json& crown) {
    // The manifests list what the folders hold, and the sheet and the model are there so that the
    // icon and model references of the three items resolve.
    dir.Write("Sprites/_manifest.json", R"(["Sheet"])");
    dir.Write("Sprites/Sheet.sprites.json",
              R"({"texture": "Sprites/Sheet.png", "sprites": [{"name": "Icon", "rect": [0, 0, 8, 8]}]})");
    dir.Write("Templates/Items/Model.template.json", R"({"name": "Model"})");
    dir.Write("StaticData/Items/_manifest.json", R"(["Cowboy_Hat", "Citizen_Hat", "King_Crown"])");
    for (const char* hat : {"Cowboy_Hat", "Citizen_Hat"})
        dir.Write(std::string("StaticData/Items/") + hat + ".json",
                  R"({"$type": "DataItem", "Type": ")" + std::string(hat) +
                      R"(", "itemContainer": "Head", "icon": "Icon", "model": "Templates/Items/Model"})");
    dir.Write("StaticData/Items/King_Crown.json", crown.dump());
}

TEST(WardrobeContent, ItemsWhoseReferencesResolveCheckClean) {
    testsupport::TempFolder dir;
    WriteTree(dir, Crown());
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The streamed text is evaluated just when the expectation fails, so front() isn't called on
    // an empty list.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(WardrobeContent, TheCheckReportsWhatAnItemRecordCannotBeWornOrCraftedWith) {
    // The paths name members of the crown's JSON, with a zero-based index for list entries: Rope
    // is the second ingredient, hence blueprintItems[1].
    const struct {
        const char* name;
        const char* patch;
        std::string path;
    } cases[] = {
        {"no wear slot", R"({"itemContainer": "None"})", "itemContainer"},
        {"an icon in no sheet", R"({"icon": "Nothing"})", "icon"},
        {"a missing model", R"({"model": "Templates/Items/Nothing"})", "model"},
        {"an unknown boost kind", R"({"boosts": [{"$type": "LuckBoost", "value": 1}]})", "boosts[0]"},
        {"an ingredient without a record", R"({"blueprintItems": ["Cowboy_Hat", "Rope"]})",
         "blueprintItems[1]"},
        {"a blueprint as an ingredient", R"({"blueprintItems": ["King_Crown"]})", "blueprintItems[0]"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder dir;
        Json crown = Crown();
        // A merge patch replaces an array whole and leaves the members it doesn't name, so each
        // case differs from the valid crown in one member.
        crown.merge_patch(Json::parse(c.patch));
        WriteTree(dir, crown);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        bool found = false;
        // The match may stand anywhere in the list, and other issues don't fail the case; file and
        // path must both fit.
        for (const auto& i : issues.All())
            found |= i.file == "StaticData/Items/King_Crown.json" && i.path == c.path;
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

}  // namespace
