/*
 * Makes the event records and event UI components known to the content registry and adds two
 * checks over the content files. The component readers tie field names in the content to the
 * members of each widget. The checks read records and scene settings from the store and add what
 * they find to its issue list, then carry on, so one run can report many problems. CheckEvents
 * first gathers the event records and then tests the scenes against them; CheckCoinGlyphs looks at
 * the scenes alone.
 */
#include "progression/events/EventContent.h"

#include <map>
#include <memory>
#include <string>

#include "engine/data/Enum.h"
#include "engine/resources/ContentMember.h"
#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "infrastructure/scenes/SceneSettingsCheck.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/WindowsContent.h"
#include "progression/events/DataEvent.h"
#include "progression/events/EventButton.h"
#include "progression/events/EventEnterPanel.h"
#include "progression/events/EventExitPanel.h"
#include "progression/subtasks/SubTaskData.h"

namespace game {

namespace {

// Works in two passes, because the scene pass looks up events by type and needs the whole map
// filled first. The first pass tests each record by itself, the second tests whether the levels
// that scenes use have task lists.
void CheckEvents(engine::ContentCheckContext& c) {
    // Keyed by the type's name as text, the form in which scene settings give it. The file path is
    // kept beside the record so that a later issue can name the event's file. If two records share
    // a type, the later one in the manifest replaces the earlier.
    std::map<std::string, std::pair<std::string, std::shared_ptr<DataEvent>>> events;
    for (const std::string& entry : c.store.Manifest(AssetPath::DataEvents)) {
        const std::string file = std::string(AssetPath::DataEvents) + "/" + entry + ".json";
        auto event =
            c.store.Exists(file) ? std::dynamic_pointer_cast<DataEvent>(c.store.ReadTagged(file)) : nullptr;
        // An entry whose file is absent or holds another kind of record is passed over without an
        // issue here; a scene that uses its type is then reported in the second pass.
        if (!event)
            continue;
        // An empty icon name is allowed; only a name that finds no sprite is an issue.
        if (!event->IconName.empty() && !c.store.FindSprite(event->IconName))
            c.store.Issues().Add(file, "Icon", "the icon '" + event->IconName + "' is in no sprite sheet");
        // Equal thresholds pass. With EasyValue 60 and HardValue 40, a total of 50 would count as
        // hard and as easy at once, so that order is reported.
        if (event->EasyValue > event->HardValue)
            c.store.Issues().Add(file, "EasyValue", "the hard threshold lies above the easy one");
        for (size_t l = 0; l < event->DataEventTasks.size(); ++l) {
            const auto& paths = event->DataEventTasks[l].SubTaskPaths;
            for (size_t i = 0; i < paths.size(); ++i) {
                const std::string task = paths[i] + ".json";
                // Paths in the record carry no extension, hence the ".json" added above. Existence
                // is tested before reading, and a file that holds another record type fails the
                // cast and is reported the same way.
                if (!c.store.Exists(task) ||
                    !std::dynamic_pointer_cast<SubTaskData>(c.store.ReadTagged(task)))
                    c.store.Issues().Add(
                        file, "DataEventTasks[" + std::to_string(l) + "].SubTasks[" + std::to_string(i) + "]",
                        "'" + paths[i] + "' is no sub-task record");
            }
        }
        events[engine::EnumToString(event->Type)] = {file, event};
    }
    // Every event level a scene plays or a renovation record leads to needs its list.
    ForEachSceneSetting(
        c, "eventType",
        [&](const std::string& file, const std::string& where, const engine::Json& settings,
            const engine::Json& scene) {
            // A scene without the setting reads as "None" and needs no event record.
            const std::string type = engine::TextOr(settings, "eventType", "None");
            if (type == "None")
                return;
            const auto found = events.find(type);
            if (found == events.end()) {
                c.store.Issues().Add(file, where, "no event record of the type " + type);
                return;
            }
            const DataEvent& event = *found->second.second;
            // Levels count from 1, so level 3 needs at least three lists; a value below 1 has no
            // list either. The issue goes to the event's file, since that is where the list is
            // missing, and `why` names the scene that asks for it.
            const auto wants = [&](LevelType level, const std::string& why) {
                if (static_cast<size_t>(level) > event.DataEventTasks.size() || static_cast<int>(level) < 1)
                    c.store.Issues().Add(
                        found->second.first, "DataEventTasks",
                        "no task list for the level " + engine::EnumToString(level) + " " + why);
            };
            const std::string name = engine::TextOr(scene, "name", "");
            const std::string prefix = "Event_" + type + "_";
            // Matches the prefix at the start of the name only. For a scene named "Event_", the
            // type, "_" and "Location_1", the rest is "Location_1", which is parsed as the level.
            // A rest that names no level is left unchecked.
            if (name.rfind(prefix, 0) == 0) {
                if (const auto level = engine::EnumParse<LevelType>(name.substr(prefix.size())))
                    wants(*level, "that " + name + " plays");
            }
            if (!settings["dataRenovate"].is_string())
                return;
            const std::string record = settings["dataRenovate"].get<std::string>() + ".json";
            auto renovate = c.store.Exists(record)
                                ? std::dynamic_pointer_cast<DataRenovate>(c.store.ReadTagged(record))
                                : nullptr;
            // A renovation record with HideButton set is not followed to its next level, so that
            // level needs no task list on its account. An unreadable record is skipped too.
            if (renovate && !renovate->HideButton)
                wants(renovate->NextLevelType, "that " + name + " leads to");
        });
}

// The coin glyph sheet a level scene names: the coin, the gold and the event's gold.
void CheckCoinGlyphs(engine::ContentCheckContext& c) {
    ForEachSceneSetting(c, "currencySpriteAsset",
                        [&](const std::string& file, const std::string& where, const engine::Json& settings,
                            const engine::Json&) {
                            const engine::Json& names = settings["currencySpriteAsset"];
                            // Fewer than three names end the check for this scene with one issue,
                            // as the entries could not be matched to their roles. Longer lists
                            // pass, and the loop below looks up the extra names as well.
                            if (!names.is_array() || names.size() < 3) {
                                c.store.Issues().Add(
                                    file, where,
                                    "expected three sprite names: the coin, gold and the event's gold");
                                return;
                            }
                            for (size_t i = 0; i < names.size(); ++i) {
                                if (!names[i].is_string() || !c.store.FindSprite(names[i].get<std::string>()))
                                    c.store.Issues().Add(file, where + "[" + std::to_string(i) + "]",
                                                         "names no sprite of a sheet");
                            }
                        });
}

// Each reader fills the handles of one component type. The quoted names are the keys used in the
// content, so renaming one here without changing the content breaks the link, while the C++ member
// can be renamed freely.
void RegisterComponents(engine::ComponentRegistry& c) {
    c.Register<EventButton>("EventButton", [](EventButton& b, engine::FieldReader& f) {
        f.ReadComponent("button", b.Button);
        f.ReadComponent("buttonImage", b.ButtonImage);
        f.ReadObject("content", b.Content);
        f.ReadComponent("icon", b.Icon);
        f.ReadComponent("timer", b.Timer);
        f.ReadSprite("normalSprite", b.NormalSprite);
        f.ReadSprite("activeSprite", b.ActiveSprite);
        f.ReadObject("lock", b.Lock);
    });
    c.Register<EventEnterPanel>("EventEnterPanel", [](EventEnterPanel& p, engine::FieldReader& f) {
        // The window fields shared with other panels are read by the helper, so the lines after it
        // list just this panel's own.
        ReadWindowsWithContent(p, f);
        f.ReadTemplate("cardTemplate", p.CardTemplate);
        f.ReadComponent("cardsParent", p.CardsParent);
    });
    c.Register<EventEnterWidget>("EventEnterWidget", [](EventEnterWidget& w, engine::FieldReader& f) {
        f.ReadComponent("nameText", w.NameText);
        f.ReadComponent("icon", w.Icon);
        f.ReadObject("activeMarker", w.ActiveMarker);
        f.ReadObject("lockBox", w.LockBox);
        f.ReadComponent("lockText", w.LockText);
        f.ReadObject("timerBox", w.TimerBox);
        f.ReadComponent("timerLock", w.TimerLock);
        f.ReadComponent("mainTimer", w.MainTimer);
        f.ReadComponent("rewards", w.Rewards);
        f.ReadComponent("info", w.Info);
        f.ReadComponent("enterButton", w.EnterButton);
    });
    c.Register<EventEnterButton>("EventEnterButton", [](EventEnterButton& b, engine::FieldReader& f) {
        f.ReadComponent("button", b.Button);
        f.ReadComponent("label", b.Label);
    });
    c.Register<EventRewardsWidget>("EventRewardsWidget", [](EventRewardsWidget& w, engine::FieldReader& f) {
        f.ReadTemplate("rewardTemplate", w.RewardTemplate);
        f.ReadComponent("parent", w.Parent);
    });
    c.Register<EventEnterRewardWidget>("EventEnterRewardWidget",
                                       [](EventEnterRewardWidget& w, engine::FieldReader& f) {
                                           f.ReadComponent("image", w.Image);
                                           f.ReadComponent("countText", w.CountText);
                                           f.ReadComponent("button", w.Button);
                                       });
    c.Register<EventInfoWidget>("EventInfoWidget", [](EventInfoWidget& w, engine::FieldReader& f) {
        f.ReadComponent("profitText", w.ProfitText);
        f.ReadComponent("arrow", w.Arrow);
        // The plural reader fills a list, unlike the single handles around it.
        f.ReadComponents("arrowTargets", w.ArrowTargets);
        f.ReadObject("extraInfo", w.ExtraInfo);
        f.ReadComponent("extraText", w.ExtraText);
    });
    c.Register<EventExitPanel>("EventExitPanel", [](EventExitPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("nameText", p.NameText);
        f.ReadComponent("descriptionText", p.DescriptionText);
        f.ReadComponent("icon", p.Icon);
        f.ReadComponent("rewardsCountText", p.RewardsCountText);
        f.ReadComponent("tasksParent", p.TasksParent);
        f.ReadComponent("timer", p.Timer);
        f.ReadComponent("enterButton", p.EnterButton);
    });
    c.Register<EventTaskWidget>("EventTaskWidget", [](EventTaskWidget& w, engine::FieldReader& f) {
        // A task widget is read as a window too, but through the base helper and not the one for
        // windows with content that the two panels use.
        ReadWindowBase(w, f);
        f.ReadComponent("countText", w.CountText);
        f.ReadComponent("descriptionText", w.DescriptionText);
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("progressText", w.ProgressText);
        f.ReadComponent("fill", w.Fill);
        f.ReadObject("bar", w.Bar);
        f.ReadObject("check", w.Check);
        f.ReadComponent("claimButton", w.ClaimButton);
    });
}

}  // namespace

// Registers the types and queues the checks; the checks do not run here. CheckEvents accepts a
// file only if the store reads it as a DataEvent, so the record name must agree with the tag in
// the event files.
void RegisterEventContent(engine::ContentRegistry& registry) {
    registry.records.Register<DataEvent>("DataEvent");
    RegisterComponents(registry.components);
    registry.checks.push_back(CheckEvents);
    registry.checks.push_back(CheckCoinGlyphs);
}

}  // namespace game
