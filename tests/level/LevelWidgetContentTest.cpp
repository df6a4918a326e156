/*
 * Writes small resource trees into temporary folders and runs the resource check over them,
 * without opening any window. The timer tests start from one valid record and change a single
 * field, so an issue can be tied to that field. The last test varies the widget type instead,
 * since the rules for registration and layer depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/resources/ResourceCheck.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/widgets/LevelWidgetComponents.h"
#include "support/TempFolder.h"

using engine::Json;

namespace {

// The trees name their components and record types as text, so the engine, window and level widget
// types must all be registered for the check to recognise them.
engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry r;
    engine::RegisterEngineComponents(r.components);
    game::RegisterWindowsContent(r);
    game::RegisterLevelWidgetComponents(r);
    return r;
}

// A timer widget's record and template, and a bubble template beside them.
void WriteTree(const testsupport::TempFolder& dir, const Json& timerRecord) {
    dir.Write("UI/Windows/Timer.template.json", R"({"name": "Timer", "rect": {},
        "components": [{"type": "TimerWidget", "fields": {"image": {"object": "Fill"}}}],
        "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image"}]}]})");
    // The bubble template is valid in itself. It is there so that a timer record can point at a
    // template that exists but carries another widget's component.
    dir.Write("UI/Windows/Bubble.template.json", R"({"name": "Bubble", "rect": {},
        "components": [{"type": "OrderInfoWidget"}]})");
    dir.Write("StaticData/UI/Windows/TimerWidget.json", timerRecord.dump());
    dir.Write("StaticData/UI/Windows/_manifest.json", R"(["TimerWidget"])");
}

// Passes the check as it stands; the failing cases are made by patching one key of it.
Json TimerRecord() {
    return Json::parse(R"({"$type": "DataWindow", "Type": "TimerWidget", "Template": "UI/Windows/Timer",
                           "AddInCollection": false, "Container": "Low"})");
}

TEST(LevelWidgetContent, AWorldWidgetRecordChecksCleanWhenItStaysOutOfTheRegistryInALayerOfItsOwn) {
    testsupport::TempFolder dir;
    WriteTree(dir, TimerRecord());
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(issues.Empty()) << issues.All().front().Describe();
}

TEST(LevelWidgetContent, TheCheckReportsAWorldWidgetRecordThatCannotWork) {
    struct Case {
        const char* name;
        const char* patch;
        const char* expectPath;
    };
    const Case cases[] = {
        // A second timer would not open while the first is registered.
        {"a registered widget", R"({"AddInCollection": true})", "AddInCollection"},
        // The caller passes None too, so the widget would hang outside the UI.
        {"no layer", R"({"Container": "None"})", "Container"},
        {"another widget's template", R"({"Template": "UI/Windows/Bubble"})", "Template"},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder dir;
        Json record = TimerRecord();
        // A merge patch replaces just the keys it names. The case {"Container": "None"} keeps the
        // timer's Type, Template and AddInCollection.
        record.merge_patch(Json::parse(c.patch));
        WriteTree(dir, record);
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        bool found = false;
        for (const auto& i : issues.All())
            found |= i.file == "StaticData/UI/Windows/TimerWidget.json" && i.path == c.expectPath;
        // When nothing was found the list may be empty, so the message tests for that before it
        // calls front().
        EXPECT_TRUE(found) << c.name << ": "
                           << (issues.Empty() ? "no issue" : issues.All().front().Describe());
        // One wrong field must give one issue; a second would mean that the check also objects to
        // a part that is valid.
        EXPECT_EQ(issues.Size(), 1u) << c.name;
    }
}

// The cards are registered, so that a tap on the world closes them; a bonus text is made under its
// card and names no layer.
TEST(LevelWidgetContent, ACardMustBeRegisteredAndABonusTextNeedsNoLayer) {
    struct Case {
        const char* type;
        const char* component;
        const char* record;
        bool reported;
    };
    // The two panel rows differ in AddInCollection alone, so the outcome hangs on it. The bonus
    // text combines false with None and still passes, though None is an error in a timer's record.
    const Case cases[] = {
        {"BuyWorkshopPanel", "BuyWorkshopWidget", R"({"AddInCollection": false, "Container": "Normal"})",
         true},
        {"BuyWorkshopPanel", "BuyWorkshopWidget", R"({"AddInCollection": true, "Container": "Normal"})",
         false},
        {"WorkshopBonusWidget", "WorkshopBonusWidget", R"({"AddInCollection": false, "Container": "None"})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.record);
        testsupport::TempFolder dir;
        // The raw string breaks off inside the quotes of the type value, so the component name is
        // spliced in, giving for example "type": "BuyWorkshopWidget".
        dir.Write("UI/Windows/Card.template.json", std::string(R"({"name": "Card", "rect": {},
            "components": [{"type": ")") + c.component +
                                                       R"("}]})");
        Json record = Json::parse(R"({"$type": "DataWindow", "Template": "UI/Windows/Card"})");
        // The type is also the record's file name and its manifest entry, so all three agree in
        // each tree.
        record["Type"] = c.type;
        record.merge_patch(Json::parse(c.record));
        dir.Write(std::string("StaticData/UI/Windows/") + c.type + ".json", record.dump());
        dir.Write("StaticData/UI/Windows/_manifest.json", Json::array({c.type}).dump());
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), MakeRegistry());
        EXPECT_EQ(issues.Empty(), !c.reported) << (issues.Empty() ? "" : issues.All().front().Describe());
    }
}

}  // namespace
