/*
 * Hooks the arena's content into the registry and checks that its data fits together before it is
 * played. The equipment check reads records straight from the manifest. The scene check builds the
 * arena, copies the template pointers out of its scene data, takes the scene down and then builds
 * those templates one at a time. The chest check builds the panel and follows its widgets to offer
 * records and on to reward records. Findings go to the issues of the context's store, while silent
 * scratch stores and throwaway issue lists absorb loading problems. The builds share the engine's
 * active scene, so one tree must be gone before the next is built.
 */
#include "meta/MetaContent.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Enum.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "meta/MetaComponents.h"
#include "meta/abilities/AbilitiesContent.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "meta/boss/MetaBossContent.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/equipment/DataEquip.h"
#include "meta/skills/MetaSkillsContent.h"
#include "meta/ui/MetaChestWidget.h"
#include "meta/ui/MetaChestsPanel.h"
#include "meta/units/MetaChest.h"
#include "meta/units/MetaEnemy.h"
#include "meta/units/MetaLevel.h"
#include "meta/units/MetaPlayer.h"
#include "progression/rewards/DataRewardKinds.h"

namespace game {

namespace {

constexpr const char* kMetaScene = "Meta";
// A resource path without its suffix: FindTemplate takes it as it stands, and the file lookup
// appends ".template.json".
constexpr const char* kChestsPanel = "UI/Windows/MetaChestsPanel";

// Builds the template's tree outside any scene's start, hands its root to `inspect` and takes it down.
template <typename F>
void WithTemplateRoot(engine::ContentCheckContext& c, const engine::Template& t, F&& inspect) {
    // Problems met while building land here and are dropped, so a caller reports just what its own
    // `inspect` finds.
    engine::ResourceIssues ignored;
    ignored.SetLogging(false);
    engine::GameObject& root = c.instantiator.Build(t, nullptr, ignored);
    // Fields that Build left pending are read before `inspect` runs, so it sees the root with them
    // filled in.
    c.instantiator.ReadPendingFields(ignored);
    inspect(root);
    // This unloads the whole active scene, so `inspect` must not keep pointers into the tree, and
    // a caller must not hold objects of that scene across this call.
    c.engine.UnloadNow(c.engine.ActiveScene());
}

// Each stat type once: the fighters' health comes from it and the panels compare type by type.
void CheckStats(engine::ContentCheckContext& c, const std::string& file, const std::string& where,
                const Stats& stats) {
    // The outer loop runs over the enum rather than the list, so a missing type is found as well
    // as a doubled one. With two Damage entries and no Health entry, Damage is reported with 2 and
    // Health with 0.
    for (StatType type : engine::EnumValues<StatType>()) {
        size_t count = 0;
        for (const Stat& stat : stats.StatsList())
            count += stat.Type() == type ? 1 : 0;
        if (count != 1)
            c.store.Issues().Add(file, where,
                                 "the stats hold " + engine::EnumToString(type) + " " +
                                     std::to_string(count) + " times; each stat type belongs there once");
    }
}

// Reads every listed equipment record through a silent store of its own and adds what it finds to
// the shared store's issues. Sprites and model templates are looked up in the shared store.
void CheckEquips(engine::ContentCheckContext& c) {
    engine::ResourceStore scratch(c.store.Root(), c.store.Registry());
    scratch.Issues().SetLogging(false);
    const std::string folder(AssetPath::DataEquips);
    for (const std::string& entry : scratch.Manifest(folder)) {
        const std::string file = folder + "/" + entry + ".json";
        // Entries without a file are passed over here; this check judges the content of records
        // that can be read.
        if (!scratch.Exists(file))
            continue;
        auto record = scratch.ReadTagged(file);
        // The cast gives null both for a record that could not be read and for one of another
        // type, so either is skipped.
        const auto* equip = dynamic_cast<const DataEquip*>(record.get());
        if (!equip)
            continue;
        const ItemContainer slot = equip->Container();
        if (slot != ItemContainer::Head && slot != ItemContainer::Body && slot != ItemContainer::Hand)
            c.store.Issues().Add(file, "itemContainer",
                                 "arena equipment is worn in the Head, Body or Hand slot");
        if (equip->Icon().empty() || !c.store.FindSprite(equip->Icon()))
            c.store.Issues().Add(file, "icon", "the icon '" + equip->Icon() + "' is in no sprite sheet");
        // An empty model is allowed; a path that is given must lead to a template file.
        const std::string& model = equip->DataEquipItem().Model();
        if (!model.empty() && !c.store.Exists(model + ".template.json"))
            c.store.Issues().Add(file, "equipItem.model", "no template at '" + model + "'");
        CheckStats(c, file, "stats", equip->BaseStats());
    }
}

// The arena scene built as the game builds it, never started: what its scene data names.
class MetaSceneCheck {
public:
    // The scratch store shares the root and registry of the context's store but has its own issue
    // list, so loading the scene adds nothing to the real one.
    explicit MetaSceneCheck(engine::ContentCheckContext& c)
        : c_(c), scratch_(c.store.Root(), c.store.Registry()) {
        scratch_.Issues().SetLogging(false);
    }

    // Works in two phases: first the built scene is inspected and its template pointers are
    // copied, then, with the scene gone, the templates are built. The order matters because
    // WithTemplateRoot unloads the active scene, which would take `data` with it.
    void Run() {
        const engine::SceneFile* scene = scratch_.FindScene(kMetaScene);
        if (!scene)
            return;
        // Issue files every finding under this name, so it is set before the first check runs.
        file_ = scene->File();
        engine::Container container(c_.engine);
        engine::Context& context = container.CreateContext("check Meta");
        engine::SceneDefinition def = scene->Definition(scratch_, c_.instantiator);
        def.create(context);
        const engine::Scene& built = c_.engine.ActiveScene();
        const MetaDataScene* data = nullptr;
        // The search ends at the first MetaDataScene found, going through the roots in order.
        for (size_t i = 0; i < built.RootCount() && !data; ++i)
            data = built.Root(i).GetComponentInChildren<MetaDataScene>(true);
        // These copies outlive the scene objects. `data` dangles once the scene is unloaded and
        // may then be compared with null but not followed.
        std::vector<const engine::Template*> enemies, levels;
        const engine::Template *player = nullptr, *chest = nullptr;
        if (data) {
            CheckPoints(*data);
            enemies = data->Enemies;
            levels = data->Levels;
            player = data->Player;
            chest = data->Chest;
            if (!data->Portal)
                Issue("portal", "the arena needs its portal template");
            if (!data->Camera)
                Issue("camera", "the arena needs its camera");
        } else {
            Issue("objects", "the arena scene needs an object with its MetaDataScene");
        }
        container.EndContext(context);
        c_.engine.UnloadNow(c_.engine.ActiveScene());
        // Without scene data the lists are empty and the pointers null, so going on would add a
        // string of follow-up issues to the one already filed.
        if (!data)
            return;
        CheckRoot<MetaPlayer>(player, "player", "a MetaPlayer");
        CheckEnemies(enemies);
        if (levels.empty())
            Issue("levels", "the arena draws a level from its level templates: give it one at least");
        for (size_t i = 0; i < levels.size(); ++i)
            CheckRoot<MetaLevel>(levels[i], "levels[" + std::to_string(i) + "]", "a MetaLevel");
        CheckRoot<MetaChest>(chest, "chest", "a MetaChest");
    }

private:
    void CheckPoints(const MetaDataScene& data) {
        // Walks the enum, so a step added to MetaStates needs a point in the scene too.
        for (MetaStates step : engine::EnumValues<MetaStates>()) {
            if (!data.Point(step))
                Issue("points", "the arena needs a point for the step " + engine::EnumToString(step));
        }
        if (!data.EnemySpawnPoint)
            Issue("enemySpawnPoint", "the arena needs its enemy spawn point");
        if (!data.WorldTransform)
            Issue("worldTransform", "the arena needs its world");
        if (!data.ChestSpawnPoint)
            Issue("chestSpawnPoint", "the arena needs its chest spawn point");
    }

    void CheckEnemies(const std::vector<const engine::Template*>& enemies) {
        if (enemies.empty())
            Issue("enemies", "the arena draws an enemy from its enemy templates: give it one at least");
        // Gathered over all enemy templates, since the properties have to be covered by the group
        // and not by each enemy.
        std::set<EquipPropertyType> used;
        for (size_t i = 0; i < enemies.size(); ++i) {
            const std::string where = "enemies[" + std::to_string(i) + "]";
            WithRoot(enemies[i], [&](engine::GameObject& root) {
                const auto* enemy = root.GetComponent<MetaEnemy>();
                if (!enemy) {
                    Issue(where, "the root of an enemy template carries a MetaEnemy");
                    // Leaves just the lambda; the loop goes on with the next enemy.
                    return;
                }
                CheckStats(c_, file_, where + ".baseStats", enemy->BaseStats);
                for (const EquipProperty& p : enemy->EquipProperties)
                    used.insert(p.PropertyType());
            });
        }
        for (EquipPropertyType type : engine::EnumValues<EquipPropertyType>()) {
            // An empty enemy list has been reported above; without this test it would also bring
            // one issue for each property.
            if (!enemies.empty() && !used.contains(type))
                Issue("enemies", "no arena enemy has the property " + engine::EnumToString(type) +
                                     ": together they show every battle effect");
        }
    }

    // Reports a null template itself, then builds the template and looks for T on the root object,
    // not on its children.
    template <typename T>
    void CheckRoot(const engine::Template* t, const std::string& where, const std::string& what) {
        if (!t) {
            Issue(where, "the arena needs this template");
            return;
        }
        WithRoot(t, [&](engine::GameObject& root) {
            if (!root.GetComponent<T>())
                Issue(where, "the root of this template carries " + what);
        });
    }

    template <typename F>
    void WithRoot(const engine::Template* t, F&& inspect) {
        // A null template is skipped without an issue, so a caller that requires one tests for it
        // first, as CheckRoot does.
        if (t)
            WithTemplateRoot(c_, *t, std::forward<F>(inspect));
    }

    void Issue(std::string path, std::string message) {
        c_.store.Issues().Add(file_, std::move(path), std::move(message));
    }

    engine::ContentCheckContext& c_;
    engine::ResourceStore scratch_;
    std::string file_;
};

// Every chest widget of the chests panel names an offer record, and one of them asks for an ad.
void CheckChestOffers(engine::ContentCheckContext& c) {
    const std::string file = std::string(kChestsPanel) + ".template.json";
    // Existence is tested first, so a missing panel file ends the check without a lookup.
    const engine::Template* t = c.store.Exists(file) ? c.store.FindTemplate(kChestsPanel) : nullptr;
    if (!t)
        return;
    WithTemplateRoot(c, *t, [&](engine::GameObject& root) {
        // Set by any widget whose offer uses ads and judged after the loop, so one such offer is
        // enough.
        bool adOffer = false;
        const auto* panel = root.GetComponent<MetaChestsPanel>();
        if (!panel)
            c.store.Issues().Add(file, "components", "the chests panel's root carries a MetaChestsPanel");
        // The `panel &&` in the condition skips the loop when the root has no panel, which was
        // reported just above.
        for (size_t i = 0; panel && i < panel->ChestWidgets.size(); ++i) {
            const MetaChestWidget* widget = panel->ChestWidgets[i].Get();
            if (!widget)
                continue;
            const std::string where = "chestWidgets[" + std::to_string(i) + "]";
            // Testing for the file first turns a missing record into null, so a wrong path and a
            // record of another type end in the same issue below.
            auto record = c.store.Exists(widget->ChestPath + ".json")
                              ? c.store.ReadTagged(widget->ChestPath + ".json")
                              : nullptr;
            const auto* offer = dynamic_cast<const DataMetaRewardChest*>(record.get());
            if (!offer) {
                c.store.Issues().Add(file, where, "'" + widget->ChestPath + "' holds no arena chest offer");
                continue;
            }
            adOffer |= offer->UseAds;
            // The reward popup draws the items of a chest reward's last chest and its card shows the
            // first: one chest each keeps them the same.
            for (const std::string& path : offer->RewardPaths) {
                auto reward = c.store.Exists(path + ".json") ? c.store.ReadTagged(path + ".json") : nullptr;
                const auto* chests = dynamic_cast<const DataRewardChest*>(reward.get());
                // Rewards of other kinds, or ones that cannot be read, pass here. A chest reward
                // with no chest is reported just like one with two.
                if (chests && chests->ChestPaths.size() != 1)
                    c.store.Issues().Add(widget->ChestPath + ".json", "rewards",
                                         "the chest reward '" + path + "' holds one chest");
            }
        }
        if (panel && !adOffer)
            c.store.Issues().Add(file, "chestWidgets",
                                 "one chest of the panel is an offer for a rewarded ad");
    });
}

}  // namespace

void RegisterMetaContent(engine::ContentRegistry& registry) {
    RegisterMetaComponents(registry.components);
    RegisterMetaSkillsContent(registry);
    RegisterAbilitiesContent(registry);
    RegisterMetaBossContent(registry);
    registry.records.Register<DataEquip>("DataEquip");
    registry.records.Register<DataMetaRewardChest>("DataMetaRewardChest");
    registry.checks.push_back(CheckEquips);
    // A new MetaSceneCheck is made for each run, so its scratch store and file name start fresh.
    registry.checks.push_back([](engine::ContentCheckContext& c) { MetaSceneCheck(c).Run(); });
    registry.checks.push_back(CheckChestOffers);
}

}  // namespace game
