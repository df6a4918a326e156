/*
 * Registers the renovation record type, the window and button components with the readers of their
 * fields, and a content check. Registration only stores the check; it does its work when the
 * stored function is called with a context. It goes through the core levels first and the scenes'
 * "dataRenovate" settings second, and adds what it finds to the store's issues without stopping
 * the run, so a single run can report several problems.
 */
#include "level/renovation/RenovationContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ContentMember.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "infrastructure/scenes/SceneSettingsCheck.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsContent.h"
#include "progression/renovation/MainTask.h"
#include "level/renovation/OpenPopup.h"
#include "level/renovation/RenovateButton.h"
#include "level/renovation/RenovateButtonWidget.h"
#include "level/renovation/RenovatePanel.h"

namespace game {

namespace {

// A scene's renovation record, its pictures and requirements, and for a production level the
// scene its win loads.
class RenovationCheck {
public:
    // The scene list is read once and serves each HasScene lookup. The context is kept by
    // reference and has to outlive this object.
    explicit RenovationCheck(engine::ContentCheckContext& c) : c_(c) { scenes_ = c.store.Manifest("Scenes"); }

    void Run() {
        // The core levels are checked from their own list, so one that no scene refers to is
        // covered too.
        for (const std::string& entry : c_.store.Manifest(AssetPath::DataCoreLevels)) {
            const std::string file = std::string(AssetPath::DataCoreLevels) + "/" + entry + ".json";
            if (!HasScene(entry))
                c_.store.Issues().Add(
                    file, {}, "a core level is named after its scene, and no scene is '" + entry + "'");
            // Exists is asked first, so a listed level whose file is absent adds no issue here; a
            // file that holds another kind of record does. The test is separate from the scene
            // test above, so one entry can give two issues.
            if (c_.store.Exists(file) && !std::dynamic_pointer_cast<DataRenovate>(c_.store.ReadTagged(file)))
                c_.store.Issues().Add(file, "$type", "the core levels are renovation records");
        }
        ForEachSceneSetting(
            c_, "dataRenovate",
            [this](const std::string& file, const std::string& where, const engine::Json& settings,
                   const engine::Json&) { CheckScene(file, where, settings); });
    }

private:
    bool HasScene(const std::string& name) const {
        return std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end();
    }

    void CheckScene(const std::string& file, const std::string& where, const engine::Json& settings) {
        // A value that is not text ends the check of this scene, so the conversion below only
        // meets strings.
        if (!settings["dataRenovate"].is_string()) {
            c_.store.Issues().Add(file, where, "expected the path of a renovation record");
            return;
        }
        // A scene without an "eventType" counts as "None" and therefore as a production level.
        const bool eventLevel = engine::TextOr(settings, "eventType", "None") != "None";
        CheckRecord(file, where, settings["dataRenovate"].get<std::string>(), eventLevel);
    }

    void CheckRecord(const std::string& file, const std::string& where, const std::string& path,
                     bool eventLevel) {
        const std::string recordFile = path + ".json";
        auto record = c_.store.Exists(recordFile)
                          ? std::dynamic_pointer_cast<DataRenovate>(c_.store.ReadTagged(recordFile))
                          : nullptr;
        // This issue is filed under the scene, which holds the bad path. The issues further down
        // are filed under the record's own file, where their values are written.
        if (!record) {
            c_.store.Issues().Add(file, where, "'" + path + "' is no renovation record");
            return;
        }
        // The loop goes over pointers so that the comparison below tells the fields apart by
        // address. Two fields with the same picture name are still reported as "before" and
        // "after".
        for (const std::string* sprite : {&record->Before, &record->After}) {
            // An empty name is an issue here, although RenovateRecords accepts one without a log
            // line.
            if (sprite->empty() || !c_.store.FindSprite(*sprite))
                c_.store.Issues().Add(recordFile, sprite == &record->Before ? "before" : "after",
                                      "the picture '" + *sprite + "' is in no sprite sheet");
        }
        // The index is part of the reported place and counts from 0, so a bad second requirement
        // appears as "tasks[1]".
        for (size_t i = 0; i < record->TaskPaths.size(); ++i) {
            const std::string task = record->TaskPaths[i] + ".json";
            if (!c_.store.Exists(task) || !std::dynamic_pointer_cast<MainTask>(c_.store.ReadTagged(task)))
                c_.store.Issues().Add(recordFile, "tasks[" + std::to_string(i) + "]",
                                      "'" + record->TaskPaths[i] + "' is no requirement record");
        }
        // An event level's next-level fields are not checked, so they may name a level that has no
        // scene.
        if (eventLevel)
            return;
        // The name is built from the same two fields that RenovatePanel uses for its "after" level
        // number, and it has to match a scene name exactly.
        const std::string next =
            GameExtensions::GetLevelName(record->NextLevelLocationType, record->NextLevelType);
        if (!HasScene(next))
            c_.store.Issues().Add(recordFile, "nextLevelType", "the next level '" + next + "' is no scene");
    }

    engine::ContentCheckContext& c_;
    std::vector<std::string> scenes_;
};

}  // namespace

void RegisterRenovationContent(engine::ContentRegistry& registry) {
    registry.records.Register<DataRenovate>("DataRenovate");
    // A new RenovationCheck is made for each call, so the scene list comes from the store of the
    // context passed in.
    registry.checks.push_back([](engine::ContentCheckContext& c) { RenovationCheck(c).Run(); });

    auto& c = registry.components;
    // The quoted names are the keys looked up in the content, so renaming one needs the same
    // change there. The members can be named differently, as "renovateButton" and
    // RenovateButtonHandle show.
    c.Register<RenovatePanel>("RenovatePanel", [](RenovatePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("before", p.Before);
        f.ReadComponent("after", p.After);
        f.ReadComponent("beforeLevelText", p.BeforeLevelText);
        f.ReadComponent("afterLevelText", p.AfterLevelText);
        f.ReadComponent("taskContent", p.TaskContent);
        f.ReadTemplate("taskTemplate", p.TaskTemplate);
        f.ReadComponent("closeButton", p.CloseButton);
        f.ReadComponent("renovateButton", p.RenovateButtonHandle);
        f.ReadComponent("buttonState", p.ButtonState);
        f.ReadComponent("rewardText", p.RewardText);
        f.ReadObject("rewardLine", p.RewardLine);
    });
    c.Register<OpenPopup>("OpenPopup", [](OpenPopup& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("icon", p.Icon);
        f.ReadComponent("button", p.Button);
        f.ReadComponent("title", p.Title);
    });
    // Registered without a reader, since its one member is filled by Inject and not from the
    // content.
    c.Register<RenovateButton>("RenovateButton");
    c.Register<RenovateButtonWidget>(
        "RenovateButtonWidget",
        [](RenovateButtonWidget& w, engine::FieldReader& f) { f.ReadComponent("buyInfo", w.BuyInfo); });
}

}  // namespace game
