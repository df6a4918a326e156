/*
 * Writes small resource trees into a temporary folder, runs engine::CheckResources on them and
 * compares the reported issues with what each tree should give. Two writers share one pattern: a
 * valid set of records is merged with a JSON patch, dumped to files and set beside fixed manifests
 * and a scene. An empty patch keeps the valid tree, which must give no issue; the broken cases go
 * through ExpectEachReported. Each writer goes with its own registry, because the two scenes carry
 * different installer settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceCheck.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "progression/ProgressionContent.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;

// DataRenovate is registered by hand beside the progression content, because the trees hold
// records of that type. The installer lambda builds nothing: it reads its settings into throwaway
// variables, so one path variable can serve two fields.
engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterProgressionContent(r);
    r.records.Register<game::DataRenovate>("DataRenovate");
    // Stands for the game's scene installer: only its references matter here.
    r.installers.Register("SceneInstaller", [](engine::Context&, engine::FieldReader& f) {
        std::vector<std::string> paths;
        std::string path;
        f.Read("levelSubTasks", paths);
        f.Read("dataItemsRewards", paths);
        f.Read("dataRenovate", path);
        f.Read("eventType", path);
    });
    return r;
}

// A main level with one sub-task paying gold, one win chest and one requirement; each patch breaks
// one record.
void WriteTree(const testsupport::TempFolder& dir, const Json& patch) {
    // References name a record by its path without the .json ending, so Rewards/G points at the
    // key Rewards/G.json. The scene reaches Tasks/A, Chests/C and Renovates/R; from there the task
    // leads to the reward and the renovation to Req/X. A renamed key must be renamed at its
    // references too.
    Json files = {
        {"Tasks/A.json", {{"$type", "WorkshopSubTaskData"}, {"taskId", "SellProduct"}, {"workshopType", "Dagger"},
                          {"count", 3}, {"reward", "Rewards/G"}}},
        {"Rewards/G.json", {{"$type", "DataRewardMoney"}, {"moneyCount", 50}}},
        {"Chests/C.json",
         {{"$type", "DataChest"}, {"ChestType", "Small_Box"}, {"Count", 1},
          {"Properties", Json::array({{{"Type", "Common"}, {"Chance", 100}, {"dataItems", {"Cowboy_Hat"}}}})}}},
        {"Renovates/R.json", {{"$type", "DataRenovate"}, {"tasks", {"Req/X"}}}},
        {"Req/X.json", {{"$type", "KillLevelBossTask"}, {"description", "Defeat the boss"}}},
    };
    // A merge patch goes into objects key by key but replaces arrays whole. A patch of count in
    // Tasks/A.json thus keeps the task's other fields, while a patch of Properties has to spell
    // out the entire row. It must run before the loop dumps the records to disk.
    files.merge_patch(patch);
    for (const auto& [file, record] : files.items())
        dir.Write(file, record.dump());
    dir.Write("Scenes/_manifest.json", R"(["Level"])");
    dir.Write("Scenes/Level.scene.json", R"({"name": "Level", "parent": "app", "installers": [
        {"type": "SceneInstaller", "settings": {"levelSubTasks": ["Tasks/A"], "dataItemsRewards": ["Chests/C"],
         "dataRenovate": "Renovates/R", "eventType": "None"}}], "objects": []})");
}

// A patch that breaks one record, and the issue the check must report for it.
struct BrokenCase {
    const char* name;
    const char* patch;
    // The file and field path where the issue is expected, which need not be the patched file: a
    // requirement changed in Req/X.json is reported at tasks[0] of Renovates/R.json, the record
    // that refers to it.
    std::string file;
    std::string path;
};

// Each case's tree, written with its patch, reports its issue.
template <typename Write>
void ExpectEachReported(const std::vector<BrokenCase>& cases, Write write, const engine::ContentRegistry& registry) {
    for (const BrokenCase& c : cases) {
        testsupport::TempFolder dir;
        write(dir, Json::parse(c.patch));
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        bool found = false;
        // One matching issue is enough; further issues that the same break causes do not fail the
        // case.
        for (const auto& i : issues.All())
            found |= i.file == c.file && i.path == c.path;
        EXPECT_TRUE(found) << c.name << ": " << (issues.Empty() ? "no issue" : issues.All().front().Describe());
    }
}

TEST(ProgressionContent, ALevelWhoseProgressionRecordsResolveChecksClean) {
    testsupport::TempFolder dir;
    WriteTree(dir, Json::object());
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The message operand is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(ProgressionContent, TheCheckRefusesRecordsThePlayCannotUse) {
    const std::vector<BrokenCase> cases = {
        {"a kind outside 1 to 12", R"({"Tasks/A.json": {"taskId": "CompleteCore"}})", "Tasks/A.json", "taskId"},
        {"a workshop kind without its record", R"({"Tasks/A.json": {"$type": "SubTaskData"}})", "Tasks/A.json",
         "$type"},
        {"a target below 1", R"({"Tasks/A.json": {"count": 0}})", "Tasks/A.json", "count"},
        {"a reward without a glyph", R"({"Rewards/G.json": {"$type": "DataRewardShield"}})", "Rewards/G.json",
         "$type"},
        {"a chest row without items", R"({"Chests/C.json": {"Properties": [{"Chance": 100, "dataItems": []}]}})",
         "Chests/C.json", "Properties[0].dataItems"},
        {"an event-world requirement in a main level",
         R"({"Req/X.json": {"$type": "WorkshopLevelTask", "workshopType": "Dagger", "level": 2}})",
         "Renovates/R.json", "tasks[0]"},
    };
    ExpectEachReported(cases, WriteTree, MakeRegistry());
}

// A two-day reward cycle and one event of one level whose scene is the event's last level; each
// patch breaks one record.
void WriteDailyAndEventTree(const testsupport::TempFolder& dir, const Json& patch) {
    const Json day = {{"Rewards", {"Rewards/G"}}, {"Icons", {"I"}}};
    const Json lastDay = {{"Rewards", {"Rewards/G", "Rewards/G"}}, {"Icons", {"I", "I"}}};
    Json files = {
        {"Rewards/G.json", {{"$type", "DataRewardMoney"}, {"moneyCount", 50}}},
        {"Tasks/A.json", {{"$type", "SubTaskData"}, {"taskId", "ServiceCustomer"}, {"count", 3}}},
        {"StaticData/DataDailyRewards.json", {{"$type", "DataDailyRewards"}, {"RewardConfig", {day, lastDay}}}},
        {"StaticData/Events/Castle.json",
         {{"$type", "DataEvent"}, {"Type", "Castle"}, {"DataEventTasks", {{{"SubTasks", {"Tasks/A"}}}}}}},
        {"Renovates/E.json", {{"$type", "DataRenovate"}, {"hideButton", true}, {"nextLevelType", "Location_2"}}},
    };
    files.merge_patch(patch);
    for (const auto& [file, record] : files.items())
        dir.Write(file, record.dump());
    dir.Write("StaticData/Events/_manifest.json", R"(["Castle"])");
    dir.Write("Sprites/_manifest.json", R"(["S"])");
    dir.Write("Sprites/S.sprites.json", R"({"texture": "Sprites/S.png", "sprites": [{"name": "I", "rect": [0, 0, 8, 8]}]})");
    dir.Write("Scenes/_manifest.json", R"(["Event_Castle_Location_1"])");
    // The scene's eventType matches the event record's Type, and hideButton true lets the event do
    // with one entry in DataEventTasks. Once a patch sets hideButton to false, the renovation
    // leads on to Location_2 and the check expects tasks for that level as well.
    dir.Write("Scenes/Event_Castle_Location_1.scene.json",
              R"({"name": "Event_Castle_Location_1", "parent": "app", "installers": [
        {"type": "SceneInstaller", "settings": {"dataRenovate": "Renovates/E", "eventType": "Castle",
         "currencySpriteAsset": ["I", "I", "I"]}}], "objects": []})");
}

engine::ContentRegistry MakeDailyAndEventRegistry() {
    engine::ContentRegistry r = MakeRegistry();
    // Registered under the same name as in MakeRegistry, but reading the event scene's settings:
    // it has currencySpriteAsset and no levelSubTasks or dataItemsRewards.
    r.installers.Register("SceneInstaller", [](engine::Context&, engine::FieldReader& f) {
        std::vector<std::string> paths;
        std::string path;
        f.Read("dataRenovate", path);
        f.Read("eventType", path);
        f.Read("currencySpriteAsset", paths);
    });
    return r;
}

TEST(ProgressionContent, TheDailyCycleAndTheEventsAreCheckedForWhatTheirScreensShow) {
    {
        testsupport::TempFolder dir;
        WriteDailyAndEventTree(dir, Json::object());
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeDailyAndEventRegistry());
        for (const auto& issue : issues.All())
            ADD_FAILURE() << issue.Describe();
    }
    // RewardConfig is an array, so both daily patches replace the full cycle. In the first, the
    // single day is also the last one, hence the issue at index 0 for one reward where the last
    // day needs two.
    const std::vector<BrokenCase> cases = {
        {"a last day with one reward",
         R"({"StaticData/DataDailyRewards.json": {"RewardConfig": [{"Rewards": ["Rewards/G"], "Icons": ["I"]}]}})",
         "StaticData/DataDailyRewards.json", "RewardConfig[0].Rewards"},
        {"a day without its icon",
         R"({"StaticData/DataDailyRewards.json": {"RewardConfig": [{"Rewards": ["Rewards/G"], "Icons": []},
             {"Rewards": ["Rewards/G", "Rewards/G"], "Icons": ["I", "I"]}]}})",
         "StaticData/DataDailyRewards.json", "RewardConfig[0].Icons"},
        {"an event task that is no sub-task",
         R"({"StaticData/Events/Castle.json": {"DataEventTasks": [{"SubTasks": ["Rewards/G"]}]}})",
         "StaticData/Events/Castle.json", "DataEventTasks[0].SubTasks[0]"},
        {"a renovation leading to an event level without tasks", R"({"Renovates/E.json": {"hideButton": false}})",
         "StaticData/Events/Castle.json", "DataEventTasks"},
    };
    ExpectEachReported(cases, WriteDailyAndEventTree, MakeDailyAndEventRegistry());
}

}  // namespace
