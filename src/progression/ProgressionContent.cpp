/*
 * Registers the progression records, the components with their field readers, and a content check,
 * then passes the registry on to the daily reward, comic and event content. The check starts from
 * folder manifests and scene settings and follows the paths found there from record to record, for
 * example from a sub-task to its reward and on to that reward's chests. Problems are added to the
 * store's issue list and the walk goes on, so one run can report many. Registration itself reads
 * no content.
 */
#include "progression/ProgressionContent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ContentMember.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "infrastructure/scenes/SceneSettingsCheck.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/windows/WindowsContent.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "progression/chests/BoxRarePanel.h"
#include "progression/chests/ChestsService.h"
#include "progression/chests/DataChest.h"
#include "progression/chests/ItemRewardPopup.h"
#include "progression/chests/UIChest.h"
#include "progression/chests/UIChestButton.h"
#include "progression/comics/ComicContent.h"
#include "progression/daily/DailyRewardContent.h"
#include "progression/events/EventContent.h"
#include "progression/renovation/LevelTaskWidget.h"
#include "progression/renovation/RequirementKinds.h"
#include "progression/rewards/DataRewardKinds.h"
#include "progression/rewards/MetaBossDataRewardChests.h"
#include "progression/subtasks/SubTaskData.h"
#include "progression/subtasks/SubTaskObserverWrapper.h"
#include "progression/ui/SubTaskUnderPanel.h"
#include "progression/ui/SubTasksPanel.h"
#include "progression/ui/TaskWidgetButton.h"

namespace game {

namespace {

// Every reference of the progression records resolves and every record can be used in play.
class ProgressionCheck {
public:
    explicit ProgressionCheck(engine::ContentCheckContext& c) : c_(c) {}

    // Goes through the chest, offer and reward folders first and the scene settings last. Nothing
    // remembers what was visited, so a chest reached by several routes is checked again on each.
    void Run() {
        const std::vector<std::string> chests = c_.store.Manifest("StaticData/Chests");
        // The free chest has a fixed path in code, so it is demanded by name. With an empty chest
        // manifest the demand is dropped, and content that has no chests passes.
        if (!chests.empty())
            CheckChest(std::string(ChestsService::kFreeChestPath), "the free chest");
        for (const std::string& entry : chests)
            CheckChest("StaticData/Chests/" + entry, entry);
        for (const std::string& entry : c_.store.Manifest("StaticData/Meta/Chests")) {
            const std::string file = "StaticData/Meta/Chests/" + entry + ".json";
            auto offer = std::dynamic_pointer_cast<DataMetaRewardChest>(c_.store.ReadTagged(file));
            // A record of another class in this folder is passed over without an issue.
            if (!offer)
                continue;
            // The index goes into the reported place, so a bad third path is shown as rewards[2]
            // of the offer's file.
            for (size_t i = 0; i < offer->RewardPaths.size(); ++i)
                CheckReward(file, "rewards[" + std::to_string(i) + "]", offer->RewardPaths[i]);
        }
        // A boss's chest table is named by its boss record only.
        for (const std::string& entry : c_.store.Manifest("StaticData/Rewards")) {
            const std::string path = "StaticData/Rewards/" + entry;
            // Only boss tables start a check from this folder. Other rewards are checked through
            // whatever refers to them, such as an offer or a sub-task.
            if (Read<MetaBossDataRewardChests>(path + ".json"))
                CheckReward("StaticData/Rewards/_manifest.json", entry, path);
        }
        ForEachSceneSetting(c_, "levelSubTasks",
                            [this](const std::string& file, const std::string& where, const engine::Json& settings,
                                   const engine::Json&) { CheckSubTasks(file, where, settings); });
        ForEachSceneSetting(c_, "dataItemsRewards",
                            [this](const std::string& file, const std::string& where, const engine::Json& settings,
                                   const engine::Json&) { CheckWinChests(file, where, settings); });
        ForEachSceneSetting(c_, "dataRenovate",
                            [this](const std::string& file, const std::string& where, const engine::Json& settings,
                                   const engine::Json&) { CheckRequirements(file, where, settings); });
    }

private:
    // None for a missing file, or one of another class (the file check reports what does not read).
    template <typename T>
    std::shared_ptr<T> Read(const std::string& file) {
        // The cast accepts derived classes, which lets CheckReward read a DataReward and ask for
        // its concrete kind afterwards. Existence is tested first, so a missing file comes back as
        // null and the caller decides whether that is an issue.
        return c_.store.Exists(file) ? std::dynamic_pointer_cast<T>(c_.store.ReadTagged(file)) : nullptr;
    }

    // Entries that are not strings are left out: ["a", 5, "b"] gives two paths, and a value that
    // is no array gives none. A caller that must notice the loss compares sizes, as CheckWinChests
    // does.
    static std::vector<std::string> Paths(const engine::Json& value) {
        std::vector<std::string> out;
        if (!value.is_array())
            return out;
        for (const auto& item : value) {
            if (item.is_string())
                out.push_back(item.get<std::string>());
        }
        return out;
    }

    // Issues are filed under the chest's own file, so the caller's wording in what is the only
    // hint of who asked for it.
    void CheckChest(const std::string& path, const std::string& what) {
        const std::string file = path + ".json";
        auto chest = Read<DataChest>(file);
        if (!chest) {
            c_.store.Issues().Add(file, {}, what + " is no chest record");
            return;
        }
        if (chest->Properties.empty())
            c_.store.Issues().Add(file, "Properties", "a chest needs at least one row");
        // Each row is tested on its own, so a chest with rows 0 and 2 empty gets two issues.
        for (size_t i = 0; i < chest->Properties.size(); ++i) {
            if (chest->Properties[i].dataItems.empty())
                c_.store.Issues().Add(file, "Properties[" + std::to_string(i) + "].dataItems", "a row without items");
        }
    }

    // The file and place passed in belong to the referrer and are used when the reward cannot be
    // read. Faults inside a readable reward are filed under the reward's own file.
    void CheckReward(const std::string& file, const std::string& where, const std::string& path) {
        const std::string rewardFile = path + ".json";
        auto reward = Read<DataReward>(rewardFile);
        if (!reward) {
            c_.store.Issues().Add(file, where, "'" + path + "' is no reward record");
            return;
        }
        // A new reward kind therefore needs an entry in CurrencyText as well as a line in
        // RegisterRecords.
        if (!GameProperties::CurrencyText().Find(reward->Type()))
            c_.store.Issues().Add(rewardFile, "$type", "the reward's kind has no glyph to show it with");
        for (size_t i = 0; i < reward->TextSpriteNames.size(); ++i) {
            if (!c_.store.FindSprite(reward->TextSpriteNames[i]))
                c_.store.Issues().Add(rewardFile, "textSpriteAsset[" + std::to_string(i) + "]",
                                      "the glyph '" + reward->TextSpriteNames[i] + "' is in no sprite sheet");
        }
        // This test and the one for boss tables are independent, not alternatives, so a record
        // that matches both classes gets both checks.
        if (auto* chests = dynamic_cast<DataRewardChest*>(reward.get())) {
            for (const std::string& chest : chests->ChestPaths)
                CheckChest(chest, "'" + chest + "' of '" + path + "'");
        }
        if (auto* table = dynamic_cast<MetaBossDataRewardChests*>(reward.get()))
            CheckBossChests(rewardFile, path, *table);
    }

    // A boss's chest table draws at every difficulty a boss reaches: its weights never sum to 0.
    void CheckBossChests(const std::string& rewardFile, const std::string& path, MetaBossDataRewardChests& table) {
        for (const ChestChanceData& entry : table.ChestChancesDataData)
            CheckChest(entry.ChestPath, "'" + entry.ChestPath + "' of '" + path + "'");
        // Difficulty counts from 1 and the maximum is included, so the last level a boss can reach
        // is tested too.
        for (int difficulty = 1; difficulty <= MetaBossDataRewardChests::kMaxDifficulty; ++difficulty) {
            // Each weight is linear in difficulty. A lone entry with base 30 and change -10 weighs
            // 20 at difficulty 1, 10 at 2 and 0 at 3, so the table fails there if the maximum is 3
            // or more. Only the sum is tested, so one entry may drop to 0 while others keep the
            // total above it.
            float sum = 0;
            for (const ChestChanceData& entry : table.ChestChancesDataData)
                sum += entry.BasePercent + entry.ChangePerLevel * static_cast<float>(difficulty);
            // Written as a negation so that a NaN sum is caught along with zero and negative ones.
            if (!(sum > 0)) {
                c_.store.Issues().Add(rewardFile, "chestChancesDataData",
                                      "the weights sum to 0 at difficulty " + std::to_string(difficulty));
                // Stops at the first failing difficulty, which gives a table at most one issue of
                // this sort.
                return;
            }
        }
    }

    void CheckSubTasks(const std::string& file, const std::string& where, const engine::Json& settings) {
        const std::vector<std::string> paths = Paths(settings["levelSubTasks"]);
        for (size_t i = 0; i < paths.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const std::string taskFile = paths[i] + ".json";
            auto task = Read<SubTaskData>(taskFile);
            if (!task) {
                c_.store.Issues().Add(file, at, "'" + paths[i] + "' is no sub-task record");
                // The remaining tests read the task, so they are skipped for this entry and the
                // next path is tried.
                continue;
            }
            // Compared as a plain number because the enum can hold a value that none of its names
            // has. A kind added beyond 12 needs the bound below raised.
            const int kind = static_cast<int>(task->TaskId);
            if (kind < 1 || kind > 12)
                c_.store.Issues().Add(taskFile, "taskId", "a sub-task's kind is one of 1 to 12");
            const bool workshop = task->TaskId == SubTaskId::UpgradeForge || task->TaskId == SubTaskId::OpenForge ||
                                  task->TaskId == SubTaskId::SellProduct;
            // Read accepts the base SubTaskData for these kinds as well, so the class has to be
            // tested separately from the kind.
            if (workshop && !dynamic_cast<WorkshopSubTaskData*>(task.get()))
                c_.store.Issues().Add(taskFile, "$type", "this kind needs a WorkshopSubTaskData");
            if (task->TaskId == SubTaskId::KillMetaBoss && !dynamic_cast<KillMetaBossSubTaskData*>(task.get()))
                c_.store.Issues().Add(taskFile, "$type", "this kind needs a KillMetaBossSubTaskData");
            if (task->Count < 1)
                c_.store.Issues().Add(taskFile, "count", "a target is at least 1");
            // The icon is optional: an empty name is accepted and not looked up.
            if (!task->IconName.empty() && !c_.store.FindSprite(task->IconName))
                c_.store.Issues().Add(taskFile, "icon", "the icon '" + task->IconName + "' is in no sprite sheet");
            // The reward is optional too. When given, its glyphs and chests are followed from
            // here.
            if (!task->RewardPath.empty())
                CheckReward(taskFile, "reward", task->RewardPath);
        }
    }

    void CheckWinChests(const std::string& file, const std::string& where, const engine::Json& settings) {
        const std::vector<std::string> paths = Paths(settings["dataItemsRewards"]);
        // Paths drops what is not a string, so three entries with one number among them leave 2
        // paths against a size of 3, which is reported. The strings that were kept are still
        // checked below.
        if (paths.size() != settings["dataItemsRewards"].size())
            c_.store.Issues().Add(file, where, "expected the paths of chest records");
        for (const std::string& path : paths)
            CheckChest(path, "'" + path + "'");
    }

    // A main level's requirements cannot read the event world's save.
    void CheckRequirements(const std::string&, const std::string& where, const engine::Json& settings) {
        // A setting without an eventType counts as a main level. Event levels leave here, since
        // their requirements may read the event world.
        if (engine::TextOr(settings, "eventType", "None") != "None" || !settings["dataRenovate"].is_string())
            return;
        const std::string recordFile = settings["dataRenovate"].get<std::string>() + ".json";
        auto record = Read<DataRenovate>(recordFile);
        // A record that does not read raises no issue here; this check is only about which
        // requirements a readable one lists.
        if (!record)
            return;
        for (size_t i = 0; i < record->TaskPaths.size(); ++i) {
            const std::string task = record->TaskPaths[i] + ".json";
            // Read as the common base because the requirement may be of many classes. A missing
            // file gives null, each cast of null gives null, and the requirement is then not
            // counted as event-only.
            auto requirement = Read<engine::TaggedRecord>(task);
            // The list is kept by hand: a new requirement that reads the event world's save must
            // be added to it. KillLevelBossTask and KillLevelEnemiesTask are absent from it and so
            // are accepted on a main level.
            const bool eventOnly = dynamic_cast<KillBossTask*>(requirement.get()) ||
                                   dynamic_cast<KillEnemiesTask*>(requirement.get()) ||
                                   dynamic_cast<WorkshopLevelTask*>(requirement.get()) ||
                                   dynamic_cast<WorkshopOpenTask*>(requirement.get());
            if (eventOnly)
                c_.store.Issues().Add(recordFile, "tasks[" + std::to_string(i) + "]",
                                      "'" + record->TaskPaths[i] + "' reads the event world; " + where +
                                          " is a main level");
        }
    }

    // Borrowed from the caller, so a checker must not outlive the context it was made with.
    engine::ContentCheckContext& c_;
};

// Ties each text name to the C++ class made for it. The name is written out separately from the
// class, so a class can be renamed in code while content keeps its old name.
void RegisterRecords(engine::RecordTypes& records) {
    records.Register<DataRewardCrystal>("DataRewardCrystal");
    records.Register<DataRewardMoney>("DataRewardMoney");
    records.Register<DataRewardIngot>("DataRewardIngot");
    records.Register<DataRewardChest>("DataRewardChest");
    records.Register<DataRewardShield>("DataRewardShield");
    records.Register<MetaBossDataRewardChests>("MetaBossDataRewardChests");
    records.Register<DataChest>("DataChest");
    records.Register<SubTaskData>("SubTaskData");
    records.Register<WorkshopSubTaskData>("WorkshopSubTaskData");
    records.Register<KillMetaBossSubTaskData>("KillMetaBossSubTaskData");
    records.Register<KillBossTask>("KillBossTask");
    records.Register<KillEnemiesTask>("KillEnemiesTask");
    records.Register<KillLevelBossTask>("KillLevelBossTask");
    records.Register<KillLevelEnemiesTask>("KillLevelEnemiesTask");
    records.Register<TransformationCompleteTask>("TransformationCompleteTask");
    records.Register<WorkshopLevelTask>("WorkshopLevelTask");
    records.Register<WorkshopOpenTask>("WorkshopOpenTask");
    records.Register<WorkshopsUpgradeTask>("WorkshopsUpgradeTask");
}

// Each lambda copies one component's fields from content into its members. The quoted keys belong
// to the content and need not match the member: "content" goes to ContentParent and
// "buttonStateSwitcher" to StateSwitcher. A member can thus be renamed freely, but a changed key
// needs the content changed with it.
void RegisterComponents(engine::ComponentRegistry& c) {
    c.Register<LevelTaskWidget>("LevelTaskWidget", [](LevelTaskWidget& w, engine::FieldReader& f) {
        f.ReadComponent("textMesh", w.TextMesh);
        f.ReadObject("checkIcon", w.CheckIcon);
        f.Read("enabledColor", w.EnabledColor);
        f.Read("disabledColor", w.DisabledColor);
    });
    c.Register<SubTaskObserverWrapper>("SubTaskObserverWrapper", [](SubTaskObserverWrapper& w, engine::FieldReader& f) {
        // Only the path is taken here; the sub-task record is not opened by this reader.
        f.Read("subTaskData", w.SubTaskDataPath);
    });
    c.Register<SubTaskWidget>("SubTaskWidget", [](SubTaskWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("background", w.Background);
        f.ReadSprite("doneSprite", w.DoneSprite);
        f.ReadSprite("notDoneSprite", w.NotDoneSprite);
    });
    c.Register<SubTasksPanel>("SubTasksPanel", [](SubTasksPanel& p, engine::FieldReader& f) {
        f.ReadComponent("layout", p.Layout);
        f.ReadComponent("fill", p.Fill);
        f.ReadTemplate("widgetTemplate", p.WidgetTemplate);
        f.ReadComponent("underPanel", p.UnderPanel);
        f.ReadComponent("content", p.ContentParent);
    });
    c.Register<SubTaskUnderPanel>("SubTaskUnderPanel", [](SubTaskUnderPanel& p, engine::FieldReader& f) {
        f.ReadComponent("completePanel", p.CompletePanel);
        f.ReadComponent("progressPanel", p.ProgressPanel);
        f.ReadObject("newWorkshopHint", p.NewWorkshopHint);
    });
    c.Register<SubTaskProgressPanel>("SubTaskProgressPanel", [](SubTaskProgressPanel& p, engine::FieldReader& f) {
        f.ReadComponent("fill", p.Fill);
        f.ReadComponent("icon", p.Icon);
        f.ReadComponent("currencyIcon", p.CurrencyIcon);
        f.ReadComponent("countText", p.CountText);
        f.ReadComponent("descriptionText", p.DescriptionText);
    });
    c.Register<SubTaskCompletePanel>("SubTaskCompletePanel", [](SubTaskCompletePanel& p, engine::FieldReader& f) {
        f.ReadComponent("icon", p.Icon);
        f.ReadComponent("rewardButton", p.RewardButton);
        f.ReadComponent("rewardCountText", p.RewardCountText);
    });
    c.Register<TaskWidgetButton>("TaskWidgetButton", [](TaskWidgetButton& b, engine::FieldReader& f) {
        f.ReadComponent("button", b.Button);
        f.ReadComponent("buttonStateSwitcher", b.StateSwitcher);
    });
    c.Register<UIChestButton>("UIChestButton", [](UIChestButton& b, engine::FieldReader& f) {
        f.ReadComponent("icon", b.Icon);
        f.ReadComponent("secondIcon", b.SecondIcon);
        f.ReadObject("countLabel", b.CountLabel);
        f.ReadComponent("countText", b.CountText);
        f.ReadComponent("button", b.Button);
        f.ReadComponent("freeButton", b.FreeButton);
    });
    c.Register<UIChest>("UIChest", [](UIChest& u, engine::FieldReader& f) {
        f.ReadComponent("animator", u.Animator);
        f.ReadComponent("picture", u.Picture);
    });
    c.Register<ItemRewardPopup>("ItemRewardPopup", [](ItemRewardPopup& p, engine::FieldReader& f) {
        // The fields shared by windows are read by the helper, so the lines after it list just
        // what this popup adds.
        ReadWindowBase(p, f);
        f.ReadComponent("chest", p.Chest);
        f.ReadComponent("tapButton", p.TapButton);
        f.ReadComponent("tapText", p.TapText);
        f.ReadComponent("closeButton", p.CloseButton);
        f.ReadTemplate("itemTemplate", p.ItemTemplate);
        f.ReadTemplate("blueprintTemplate", p.BlueprintTemplate);
        f.ReadComponent("content", p.ContentParent);
    });
    c.Register<BoxRarePanel>("BoxRarePanel", [](BoxRarePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("nameText", p.NameText);
        f.ReadTemplate("rowTemplate", p.RowTemplate);
        f.ReadTemplate("blueprintRowTemplate", p.BlueprintRowTemplate);
        f.ReadComponent("rows", p.RowsParent);
    });
    // Shared by both row widgets, so a field added here reaches the plain and the blueprint row
    // alike. Passing a BoxRareBlueprintWidget to it relies on that class deriving from
    // BoxRareWidget.
    const auto readRow = [](BoxRareWidget& w, engine::FieldReader& f) {
        f.ReadComponent("frame", w.Frame);
        f.ReadComponent("rarityText", w.RarityText);
        f.ReadComponent("chanceText", w.ChanceText);
    };
    c.Register<BoxRareWidget>("BoxRareWidget", readRow);
    // Captures readRow by copy because the registered lambda outlives this function, and a
    // reference to the local would dangle.
    c.Register<BoxRareBlueprintWidget>("BoxRareBlueprintWidget", [readRow](BoxRareBlueprintWidget& w,
                                                                           engine::FieldReader& f) {
        readRow(w, f);
        f.ReadComponent("text", w.Text);
    });
}

}  // namespace

void RegisterProgressionContent(engine::ContentRegistry& registry) {
    RegisterRecords(registry.records);
    RegisterComponents(registry.components);
    // Only stored here. Each run builds a new ProgressionCheck around the context it is given, so
    // no state passes from one run to the next.
    registry.checks.push_back([](engine::ContentCheckContext& c) { ProgressionCheck(c).Run(); });
    RegisterDailyRewardContent(registry);
    RegisterComicContent(registry);
    RegisterEventContent(registry);
}

}  // namespace game
