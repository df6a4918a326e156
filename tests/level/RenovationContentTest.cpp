/*
 * Runs the resource check over a small resource tree written to a temporary folder, to show that
 * renovation records and the references to them are validated. Each test starts from a valid
 * record and a valid tree, breaks at most one reference, and looks for an issue at the expected
 * file and field. The registry decides which types the check knows, so a new one is built for each
 * run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceCheck.h"
#include "level/renovation/RenovationContent.h"
#include "progression/ProgressionContent.h"
#include "support/TempFolder.h"

using engine::Json;

namespace {

engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterRenovationContent(r);
    game::RegisterProgressionContent(r);
    // Stands for the game's scene installer: only its renovation reference matters here.
    r.installers.Register("SceneInstaller", [](engine::Context&, engine::FieldReader& f) {
        std::string path;
        f.Read("dataRenovate", path);
        f.Read("eventType", path);
    });
    return r;
}

// A record in which each reference resolves: location type and level type together name the scene
// Story_Location_2, both pictures name the sprite Pic, and the task file is written by WriteTree.
// Cases patch a copy of it.
Json Renovate() {
    return Json::parse(R"({"$type": "DataRenovate", "before": "Pic", "after": "Pic", "price": 500,
        "nextLevelLocationType": "Story", "nextLevelType": "Location_2",
        "tasks": ["StaticData/Renovates/Tasks/Dagger"]})");
}

// Two level scenes; the first one's record leads to the second.
void WriteTree(const testsupport::TempFolder& dir, const Json& record, const std::string& reference,
               const std::string& coreLevels) {
    dir.Write("Sprites/_manifest.json", R"(["Sheet"])");
    dir.Write("Sprites/Sheet.sprites.json",
              R"({"texture": "Sprites/Sheet.png", "sprites": [{"name": "Pic", "rect": [0, 0, 8, 8]}]})");
    dir.Write("Scenes/_manifest.json", R"(["Story_Location_1", "Story_Location_2"])");
    for (const char* name : {"Story_Location_1", "Story_Location_2"}) {
        // Only the first scene takes the reference under test. The second keeps a good one, so a
        // broken reference shows up in one scene. Comparing with a std::string compares the text
        // and not the pointers.
        const std::string path = name == std::string("Story_Location_1")
                                     ? reference
                                     : "StaticData/Renovates/Locations/Story_Location_1";
        dir.Write(std::string("Scenes/") + name + ".scene.json", R"({"name": ")" + std::string(name) +
                                                                     R"(", "parent": "app", "installers": [
                      {"type": "SceneInstaller", "settings": {"dataRenovate": ")" +
                                                                     path + R"("}}], "objects": []})");
    }
    dir.Write("StaticData/Renovates/Locations/Story_Location_1.json", record.dump());
    // The list is a parameter so that a case can name a core level that has neither a record nor a
    // scene.
    dir.Write("StaticData/Renovates/Locations/_manifest.json", coreLevels);
    dir.Write(
        "StaticData/Renovates/Tasks/Dagger.json",
        R"({"$type": "WorkshopsUpgradeTask", "description": "at {value}"})");
}

// References leave out the file extension, while issues name the real file; hence the ".json"
// added for the expected file below.
const std::string kRecord = "StaticData/Renovates/Locations/Story_Location_1";
const std::string kCore = R"(["Story_Location_1"])";

TEST(RenovationContent, ALevelWhoseRecordResolvesChecksClean) {
    testsupport::TempFolder dir;
    WriteTree(dir, Renovate(), kRecord, kCore);
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The streamed text is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(RenovationContent, TheCheckReportsARenovationReferenceThatDoesNotResolve) {
    struct Case {
        const char* name;
        const char* patch;
        std::string reference;
        std::string core;
        std::string file;
        std::string path;
    };
    const std::string recordFile = kRecord + ".json";
    // An empty path expects the issue on the file as a whole: Story_Location_9 is listed as a core
    // level but has no record in which a field could be named.
    const Case cases[] = {
        {"a next level without scene", R"({"nextLevelType": "Location_3"})", kRecord, kCore, recordFile,
         "nextLevelType"},
        {"a missing picture", R"({"after": "Nothing"})", kRecord, kCore, recordFile, "after"},
        {"a task that is no requirement", R"({"tasks": ["StaticData/Renovates/Locations/Story_Location_1"]})",
         kRecord, kCore, recordFile, "tasks[0]"},
        {"a scene naming no record", "{}", "StaticData/Nothing", kCore, "Scenes/Story_Location_1.scene.json",
         "installers[0].settings.dataRenovate"},
        {"a core level without scene", "{}", kRecord, R"(["Story_Location_1", "Story_Location_9"])",
         "StaticData/Renovates/Locations/Story_Location_9.json", ""},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder dir;
        Json record = Renovate();
        // A merge patch replaces only the keys it names, and replaces an array whole, so the
        // "tasks" patch leaves a single entry at index 0. The patch "{}" keeps the record valid.
        record.merge_patch(Json::parse(c.patch));
        WriteTree(dir, record, c.reference, c.core);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        // One broken reference may raise further issues, so the case asks for a match among them
        // and not for an exact list.
        bool found = false;
        for (const auto& i : issues.All())
            found |= i.file == c.file && i.path == c.path;
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

}  // namespace
