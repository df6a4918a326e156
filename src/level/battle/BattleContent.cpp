/*
 * Teaches the content loader the battle components and adds a check of the battle scenes. Each
 * registration ties a type name used in content to a reader that fills the component's fields;
 * readers of derived types first call the one of their base. The check builds each scene that has
 * the battle installer, then looks at the enemies its battle record lists and, separately, at all
 * enemies found in the scene. Problems are reported as issues with a file and a path, and checking
 * goes on after them where it can.
 */
#include "level/battle/BattleContent.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/battle/BattleButtonsPanel.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/BattleRenovatePanel.h"
#include "level/battle/Boss.h"
#include "level/battle/DamageWidget.h"
#include "level/battle/EnemyDiedTriggerComponent.h"
#include "level/battle/EnemyWeapon.h"
#include "level/battle/GatesWithArchers.h"
#include "level/battle/SceneChecks.h"
#include "level/battle/ShipController.h"
#include "level/battle/TutorialEnemy.h"
#include "level/battle/UIHealthBar.h"
#include "level/units/UnitAnimator.h"

namespace game {

namespace {

// Selects the scenes to check; a scene without an installer of this name is passed over.
constexpr const char* kBattleSceneInstaller = "BattleSceneInstaller";

// Shared by every enemy type below, so a field added here can be set in content for bosses, gates
// and tutorial enemies too.
void ReadEnemy(Enemy& e, engine::FieldReader& f) {
    f.Read("health", e.Health);
    f.ReadComponent("animator", e.Animator);
    f.ReadComponent("collider", e.Collider);
    f.ReadComponent("point", e.Point);
    f.ReadComponent("weapon", e.Weapon);
    f.ReadComponent("healthBar", e.HealthBar);
}

// Reads the common enemy fields first, then those of a boss. The gates use it as well, since they
// are bosses by type.
void ReadBoss(Boss& b, engine::FieldReader& f) {
    ReadEnemy(b, f);
    f.ReadComponent("zone", b.Zone);
    f.Read("useRandomAttack", b.UseRandomAttack);
    f.Read("hideHealthBar", b.HideHealthBar);
}

// The quoted type and field names are what content refers to. Changing one here without changing
// the content breaks the link between them.
void RegisterBattleComponents(engine::ComponentRegistry& c) {
    c.Register<Enemy>("Enemy", ReadEnemy);
    c.Register<Boss>("Boss", ReadBoss);
    c.Register<Gates>("Gates", [](Gates& g, engine::FieldReader& f) { ReadBoss(g, f); });
    c.Register<GatesWithArchers>("GatesWithArchers", [](GatesWithArchers& g, engine::FieldReader& f) {
        ReadBoss(g, f);
        f.ReadComponents("archers", g.Archers);
    });
    c.Register<TutorialEnemy>("TutorialEnemy", [](TutorialEnemy& t, engine::FieldReader& f) {
        ReadEnemy(t, f);
        f.Read("tapsNeeded", t.TapsNeeded);
    });
    c.Register<EnemyWeapon>("EnemyWeapon", [](EnemyWeapon& w, engine::FieldReader& f) {
        f.ReadComponent("collider", w.Collider);
        f.Read("enabledAtStart", w.EnabledAtStart);
    });
    c.Register<ShipController>("ShipController", [](ShipController& s, engine::FieldReader& f) {
        f.ReadComponents("ships", s.Ships);
    });
    c.Register<EnemyDiedTriggerComponent>(
        "EnemyDiedTriggerComponent",
        [](EnemyDiedTriggerComponent& t, engine::FieldReader& f) { f.ReadComponent("enemy", t.Enemy); });
    c.Register<UIHealthBar>("UIHealthBar", [](UIHealthBar& b, engine::FieldReader& f) {
        f.ReadComponent("fill", b.Fill);
        f.ReadComponent("textMesh", b.TextMesh);
        f.Read("useScale", b.UseScale);
    });
    c.Register<DamageWidget>("DamageWidget", [](DamageWidget& w, engine::FieldReader& f) {
        // The window's own fields come from the shared window reader; only those of this widget
        // are listed here.
        ReadWindowBase(w, f);
        f.ReadComponent("textMesh", w.TextMesh);
    });
    c.Register<BattleButtonsPanel>("BattleButtonsPanel", [](BattleButtonsPanel& p, engine::FieldReader& f) {
        ReadWindowBase(p, f);
        f.ReadComponent("battleButton", p.BattleButton);
        f.ReadComponent("baseButton", p.BaseButton);
    });
    c.Register<BattleRenovatePanel>("BattleRenovatePanel",
                                    [](BattleRenovatePanel& p, engine::FieldReader& f) {
                                        ReadWindowsWithContent(p, f);
                                        f.ReadComponent("before", p.Before);
                                        f.ReadComponent("after", p.After);
                                        f.ReadComponent("closeButton", p.CloseButton);
                                        f.ReadComponent("renovateButton", p.RenovateButton);
                                        f.ReadComponent("switchSprites", p.SwitchSprites);
                                        f.ReadComponent("levelTaskText", p.LevelTaskText);
                                    });
}

void CollectEnemies(const engine::GameObject& root, std::vector<const Enemy*>& out) {
    for (const Enemy* e : root.GetComponentsInChildren<Enemy>(true))
        out.push_back(e);
}

// The battle scenes, built as the game builds them but never started: what their battle record
// lists, and the saved id every enemy of the scene would take.
class BattleSceneCheck {
public:
    explicit BattleSceneCheck(engine::ContentCheckContext& c) : scenes_(c) {}

    void Run() {
        scenes_.ForEachInstaller(kBattleSceneInstaller, [this](const engine::SceneFile& scene, const auto& installer) {
            Check(scene, installer.where + ".settings");
        });
    }

private:
    void Check(const engine::SceneFile& scene, const std::string& where) {
        // The enemy pointers belong to the built scene, so they are gathered and used inside this
        // callback and not kept.
        scenes_.Build(scene, [&](engine::Context& context, const engine::Scene& built) {
            std::vector<const Enemy*> all;
            // Walks every root object, so an enemy missing from the battle record still has its
            // saved id checked.
            for (size_t i = 0; i < built.RootCount(); ++i)
                CollectEnemies(built.Root(i), all);
            // A scene without the record skips the list checks, but not the id check.
            if (const auto* data = context.TryResolve<BattleEventDataScene>())
                CheckList(scene.File(), where + ".enemies", *data);
            CheckIds(scene, all);
        });
    }

    void CheckList(const std::string& file, const std::string& where, const BattleEventDataScene& data) {
        // Returns at once, so an empty list is reported once and not a second time for its missing
        // boss.
        if (data.Enemies.empty()) {
            Issue(file, where, "a battle level needs its enemies: the battle camera frames the last one");
            return;
        }
        bool boss = false;
        std::set<std::string> names;
        for (size_t i = 0; i < data.Enemies.size(); ++i) {
            const Enemy* enemy = data.Enemies[i].Get();
            if (!enemy)
                continue;  // the installer's reader reports it
            // The cast also accepts types derived from Boss, so gates alone satisfy the rule that
            // a battle needs a boss.
            boss |= dynamic_cast<const Boss*>(enemy) != nullptr;
            // The insert fails for a name seen before, so the issue lands on the later entry: with
            // A, B, A it is reported at [2]. An enemy listed twice is reported in the same way.
            if (!names.insert(enemy->GetGameObject().Name()).second)
                Issue(file, where + "[" + std::to_string(i) + "]",
                      "two enemies are named '" + enemy->GetGameObject().Name() +
                          "': a tap by name could not tell them apart");
            // The negated comparison also holds for a NaN, where a plain "<= 0" would not.
            if (!(enemy->Health > 0))
                Issue(file, where + "[" + std::to_string(i) + "]",
                      "the enemy '" + enemy->GetGameObject().Name() +
                          "' needs a health above 0: its bar divides by it");
        }
        if (!boss)
            Issue(file, where, "a battle level needs a boss: without one it can never be won");
    }

    // The id is made from the scene name and the place among siblings, without the parent. Two
    // enemies under different parents at the same place therefore get the same id, although their
    // objects are distinct.
    void CheckIds(const engine::SceneFile& scene, const std::vector<const Enemy*>& enemies) {
        std::map<std::string, std::string> taken;
        for (const Enemy* enemy : enemies) {
            const engine::GameObject& object = enemy->GetGameObject();
            const std::string id = Enemy::MakeId(scene.Name(), object.SiblingIndex());
            // On a clash emplace keeps the first entry and returns it, so the message can name the
            // earlier enemy. Three enemies with one id give two issues, both naming the first.
            const auto [at, added] = taken.emplace(id, object.Name());
            if (!added)
                Issue(scene.File(), object.Name(),
                      "the enemies '" + at->second + "' and '" + object.Name() +
                          "' would share the saved id '" + id +
                          "': give them different places among their siblings");
        }
    }

    void Issue(const std::string& file, std::string path, std::string message) {
        scenes_.Issue(file, std::move(path), std::move(message));
    }

    SceneChecks scenes_;
};

}  // namespace

void RegisterBattleContent(engine::ContentRegistry& registry) {
    RegisterBattleComponents(registry.components);
    // Only stores the check. Each time it is run it makes a new checker for the context it is
    // given, so no state carries over between runs.
    registry.checks.push_back([](engine::ContentCheckContext& c) { BattleSceneCheck(c).Run(); });
}

}  // namespace game
