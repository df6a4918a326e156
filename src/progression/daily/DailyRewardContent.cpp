/*
 * Registers the daily reward record and the window's components, and adds a check that compares
 * the two. The check reads the record, tests each day's rewards and icons, then builds the panel
 * template to count its widgets against the days. Findings go into the store's issue list and
 * don't stop the check, except for a record of the wrong type, which leaves nothing to test. The
 * component readers map template keys to the handles the widgets use.
 */
#include "progression/daily/DailyRewardContent.h"

#include <string>

#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/WindowsContent.h"
#include "progression/daily/DailyRewardPanel.h"
#include "progression/daily/DataDailyRewards.h"
#include "progression/rewards/DataReward.h"

namespace game {

namespace {

constexpr std::string_view kPanelTemplate = "UI/Windows/DailyRewardPanel";

// The panel's widgets, one per day; -1 when its template is missing or has no panel.
int PanelWidgets(engine::ContentCheckContext& c) {
    const std::string name(kPanelTemplate);
    // Tested first, so a missing template gives -1 without a lookup.
    if (!c.store.Exists(name + ".template.json"))
        return -1;
    const engine::Template* t = c.store.FindTemplate(name);
    if (!t)
        return -1;
    // Takes up the issues that building raises, with logging off; they are dropped when the
    // function returns.
    engine::ResourceIssues ignored;
    ignored.SetLogging(false);
    engine::GameObject& root = c.instantiator.Build(*t, nullptr, ignored);
    // Comes before the count, as the Widgets list is filled from the template's fields.
    c.instantiator.ReadPendingFields(ignored);
    const DailyRewardPanel* panel = root.GetComponent<DailyRewardPanel>();
    const int count = panel ? static_cast<int>(panel->Widgets.size()) : -1;
    // Unloads the whole active scene, so a caller must not need anything in it afterwards. The
    // count is a plain number taken before, and panel is not used again.
    c.engine.UnloadNow(c.engine.ActiveScene());
    return count;
}

// A project without the record file passes with no issue; a file of another type gets one issue
// and ends the check.
void CheckDailyRewards(engine::ContentCheckContext& c) {
    const std::string file = std::string(AssetPath::DataDailyRewards) + ".json";
    if (!c.store.Exists(file))
        return;
    auto record = std::dynamic_pointer_cast<DataDailyRewards>(c.store.ReadTagged(file));
    if (!record) {
        c.store.Issues().Add(file, "$type", "expected a DataDailyRewards record");
        return;
    }
    const auto& days = record->RewardConfig;
    if (days.empty())
        c.store.Issues().Add(file, "RewardConfig", "the cycle needs at least one day");
    for (size_t i = 0; i < days.size(); ++i) {
        const std::string at = "RewardConfig[" + std::to_string(i) + "]";
        // The last day needs two rewards and the others one. In a cycle of 7 days, index 6 needs 2
        // and indexes 0 to 5 need 1; in a cycle of one day, that day is the last and needs 2.
        const size_t wanted = i + 1 == days.size() ? 2 : 1;
        if (days[i].RewardPaths.size() < wanted)
            c.store.Issues().Add(file, at + ".Rewards",
                                 "this day shows " + std::to_string(wanted) + " reward(s); it has " +
                                     std::to_string(days[i].RewardPaths.size()));
        // More icons than rewards are accepted here, but each name still has to be found below.
        if (days[i].IconNames.size() < days[i].RewardPaths.size())
            c.store.Issues().Add(file, at + ".Icons", "every reward needs its icon");
        for (size_t r = 0; r < days[i].RewardPaths.size(); ++r) {
            const std::string& path = days[i].RewardPaths[r];
            // The file must exist and also hold a DataReward; a record of another type fails the
            // cast and is reported with its path.
            const bool reads = c.store.Exists(path + ".json") &&
                               std::dynamic_pointer_cast<DataReward>(c.store.ReadTagged(path + ".json"));
            if (!reads)
                c.store.Issues().Add(file, at + ".Rewards[" + std::to_string(r) + "]",
                                     "'" + path + "' is no reward record");
        }
        for (size_t r = 0; r < days[i].IconNames.size(); ++r) {
            if (!c.store.FindSprite(days[i].IconNames[r]))
                c.store.Issues().Add(file, at + ".Icons[" + std::to_string(r) + "]",
                                     "the icon '" + days[i].IconNames[r] + "' is in no sprite sheet");
        }
    }
    const int widgets = PanelWidgets(c);
    // The -1 of an absent panel is sorted out first, because as size_t it would turn into a huge
    // number and look like a mismatch. A panel of 7 widgets for 6 days is reported.
    if (widgets >= 0 && static_cast<size_t>(widgets) != days.size())
        c.store.Issues().Add(std::string(kPanelTemplate) + ".template.json", "widgets",
                             "the panel has " + std::to_string(widgets) + " day widgets for " +
                                 std::to_string(days.size()) + " days");
}

// Shared by both widget types, so a key added here is read for the big widget as well.
void ReadWidget(DailyRewardWidget& w, engine::FieldReader& f) {
    f.ReadComponent("dayText", w.DayText);
    f.ReadComponent("countText", w.CountText);
    f.ReadComponent("icon", w.Icon);
    f.ReadComponent("button", w.Button);
    f.ReadComponent("buttonStateSwitcher", w.StateSwitcher);
    f.ReadComponent("timer", w.Timer);
    f.ReadObject("claimedMark", w.ClaimedMark);
}

}  // namespace

void RegisterDailyRewardContent(engine::ContentRegistry& registry) {
    registry.records.Register<DataDailyRewards>("DataDailyRewards");
    engine::ComponentRegistry& c = registry.components;
    c.Register<DailyRewardPanel>("DailyRewardPanel", [](DailyRewardPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponents("widgets", p.Widgets);
        f.ReadComponent("titleText", p.TitleText);
    });
    c.Register<DailyRewardWidget>("DailyRewardWidget", ReadWidget);
    c.Register<DailyBigRewardWidget>("DailyBigRewardWidget",
                                     [](DailyBigRewardWidget& w, engine::FieldReader& f) {
                                         // The common fields come first, then the second reward's
                                         // count and icon.
                                         ReadWidget(w, f);
                                         f.ReadComponent("secondCountText", w.SecondCountText);
                                         f.ReadComponent("secondIcon", w.SecondIcon);
                                     });
    // Only stores the check; it runs when the registry's checks are called, not during
    // registration.
    registry.checks.push_back(CheckDailyRewards);
}

}  // namespace game
