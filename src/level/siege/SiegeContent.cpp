/*
 * Makes the siege components readable from content and checks the scenes that use a
 * transformation. RegisterSiegeContent enters the components with the readers that fill their
 * fields, then adds one check to the registry. That check takes the number of thresholds from an
 * installer's settings, builds the scene and compares the forms of its transformation targets with
 * that number; for the monster's installer it also looks at the bread winner units. Findings go
 * out through SceneChecks, and most do not stop the run, so one pass can report several.
 */
#include "level/siege/SiegeContent.h"

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "infrastructure/factories/DataUnit.h"
#include "level/battle/EnemySpawn.h"
#include "level/battle/PetEnemy.h"
#include "level/battle/SceneChecks.h"
#include "level/battle/UIProgressBarWithIcons.h"
#include "level/siege/Ballista.h"
#include "level/siege/BigMonster.h"
#include "level/siege/Catapult.h"
#include "level/siege/GateBallista.h"
#include "level/siege/GatesController.h"
#include "level/siege/Monster.h"
#include "level/siege/MonsterEatController.h"
#include "level/siege/MonsterWeapon.h"
#include "level/siege/Projectile.h"
#include "level/siege/ProjectileEffects.h"
#include "level/siege/SiegeWeaponOpenParticle.h"
#include "level/siege/TransformationEffects.h"
#include "level/siege/TransformationService.h"
#include "level/units/UnitAnimator.h"
#include "level/warriors/BreadWinnerStateMachine.h"

namespace game {

namespace {

// The installer types whose scenes are checked; the monster's one also turns on the checks for
// Monster components and bread clips.
constexpr const char* kMonsterInstaller = "MonsterServiceInstaller";
constexpr const char* kTransformationInstaller = "TransformationServiceInstaller";

// The fields shared by the weapons and the transformation controllers; their readers call this
// first, so a key has the same meaning in each.
void ReadTarget(CustomerTarget& t, engine::FieldReader& f) {
    f.Read("type", t.Type);
    f.ReadComponent("customerPoint", t.CustomerPoint);
    f.ReadComponent("animator", t.Animator);
}

void ReadTransformationController(TransformationController& t, engine::FieldReader& f) {
    ReadTarget(t, f);
    f.ReadComponent("progressBar", t._progressBar);
    std::vector<engine::Handle<engine::Transform>> forms;
    if (f.ReadComponents("objects", forms)) {
        // The content gives forms as transforms while _objects holds game objects. An empty handle
        // is kept as an empty entry: dropping it would shift the later forms, and _objects is
        // indexed by level.
        for (const auto& form : forms)
            t._objects.emplace_back(form ? &form->GetGameObject() : nullptr);
    }
    f.ReadComponents("points", t._points);
}

// The strings are the type names and field keys that content is written with, so changing one here
// means changing the content too.
void RegisterSiegeComponents(engine::ComponentRegistry& c) {
    c.Register<Ballista>("Ballista", [](Ballista& b, engine::FieldReader& f) {
        ReadTarget(b, f);
        // The resting bolts are objects that Shoot only shows and hides; the templates below are
        // what it spawns its shots from. The choice between the two kinds is made for both
        // together.
        f.ReadObject("projectile", b._projectile);
        f.ReadObject("projectileExplosive", b._projectileExplosive);
        f.ReadTemplate("projectileTemplate", b._projectileTemplate);
        f.ReadTemplate("projectileExplosiveTemplate", b._projectileExplosiveTemplate);
    });
    c.Register<Catapult>("Catapult", [](Catapult& k, engine::FieldReader& f) {
        ReadTarget(k, f);
        // These are the projectiles Action arms on each throw; the catapult spawns none.
        f.ReadComponents("projectiles", k._projectiles);
    });
    // The damage is not read here, because it comes through Init from whoever launches the
    // projectile.
    c.Register<Projectile>(
        "Projectile", [](Projectile& p, engine::FieldReader& f) { f.Read("isTapDamage", p._isTapDamage); });
    c.Register<ProjectileParticle>("ProjectileParticle", [](ProjectileParticle& p, engine::FieldReader& f) {
        f.ReadComponent("projectile", p._projectile);
        f.ReadTemplate("particle", p._particle);
    });
    c.Register<CartBombs>("CartBombs", [](CartBombs& b, engine::FieldReader& f) {
        f.ReadComponent("projectile", b._projectile);
        f.ReadTemplate("explosion", b._explosion);
    });
    c.Register<SiegeWeaponOpenParticle>("SiegeWeaponOpenParticle",
                                        [](SiegeWeaponOpenParticle& p, engine::FieldReader& f) {
                                            f.ReadComponent("siegeWeapon", p._siegeWeapon);
                                            f.ReadTemplate("particle", p._particle);
                                            f.ReadObject("hide", p._hide);
                                        });
    // It adds no fields to its base class, so the shared reader is registered as it is.
    c.Register<GatesController>("GatesController", ReadTransformationController);
    c.Register<MonsterEatController>("MonsterEatController",
                                     [](MonsterEatController& m, engine::FieldReader& f) {
                                         ReadTransformationController(m, f);
                                         // The name of the animation Action plays for a meal.
                                         f.Read("eat", m._eat);
                                     });
    // MonsterEatController copies both handles when this form becomes the current one.
    c.Register<Monster>("Monster", [](Monster& m, engine::FieldReader& f) {
        f.ReadComponent("animator", m.Animator);
        f.ReadComponent("point", m.Point);
    });
    c.Register<BigMonster>("BigMonster", [](BigMonster& m, engine::FieldReader& f) {
        f.ReadComponent("animator", m._animator);
        f.ReadComponent("exitPoint", m._exitPoint);
        // Units per second on the walk home; at 0 or below the walk has no duration.
        f.Read("speed", m._speed);
        f.ReadObject("weapon", m._weapon);
    });
    // Registered without a reader, since its damage is a constant and it has no fields to fill.
    c.Register<MonsterWeapon>("MonsterWeapon");
    c.Register<GateBallista>("GateBallista", [](GateBallista& b, engine::FieldReader& f) {
        f.ReadComponent("animator", b._animator);
        // If the template's root has no Projectile, Shot destroys each copy, although the pet has
        // already been taken off the list.
        f.ReadTemplate("projectile", b._projectile);
        f.ReadComponent("projectileStart", b._projectileStart);
        f.Read("reach", b._reach);
    });
    c.Register<TransformationEffects>("TransformationEffects",
                                      [](TransformationEffects& e, engine::FieldReader& f) {
                                          f.ReadTemplate("effect", e._effect);
                                          f.ReadComponents("positions", e._positions);
                                      });
    c.Register<PetEnemy>("PetEnemy", [](PetEnemy& p, engine::FieldReader& f) {
        f.Read("health", p.Health);
        f.ReadComponent("animator", p._animator);
        f.Read("speed", p._speed);
    });
    c.Register<EnemySpawn>("EnemySpawn", [](EnemySpawn& s, engine::FieldReader& f) {
        f.Read("startDelay", s._startDelay);
        f.ReadComponent("targetPoint", s._targetPoint);
        // Each item starts from a fresh SpawnSetting, so no value carries over from the one
        // before, and the settings keep the order of the content.
        f.ReadList("settings", [&](engine::FieldReader& item) {
            SpawnSetting setting;
            item.ReadTemplate("enemy", setting.Enemy);
            item.Read("interval", setting.Interval);
            s._settings.push_back(setting);
        });
    });
    c.Register<UIProgressBarWithIcons>("UIProgressBarWithIcons",
                                       [](UIProgressBarWithIcons& b, engine::FieldReader& f) {
                                           f.ReadComponent("fill", b.Fill);
                                           f.ReadComponent("textMesh", b.TextMesh);
                                           f.ReadSprite("activeIcon", b._activeIcon);
                                           f.ReadSprite("inactiveIcon", b._inactiveIcon);
                                           f.ReadComponent("iconContainer", b._iconContainer);
                                           f.ReadTemplate("iconTemplate", b._iconTemplate);
                                       });
}

// The scenes with a transformation, built as the game builds them but never started.
class TransformationSceneCheck {
public:
    explicit TransformationSceneCheck(engine::ContentCheckContext& c) : scenes_(c) {}

    void Run() {
        // One pass for each installer type, so a scene that holds both is checked against each
        // installer's own thresholds.
        for (const char* type : {kMonsterInstaller, kTransformationInstaller}) {
            scenes_.ForEachInstaller(type, [&](const engine::SceneFile& scene, const auto& installer) {
                // This compares addresses, not text; it works because the loop takes its values
                // from these same constants.
                Check(scene, installer, type == kMonsterInstaller);
            });
        }
    }

private:
    void Check(const engine::SceneFile& scene, const engine::SceneFile::InstallerSpec& installer,
               bool monster) {
        const std::string where = installer.where + ".settings.transformationValues";
        // Stays null when the settings are no object or lack the key, so such a scene is reported
        // below instead of being indexed.
        const engine::Json* values =
            installer.settings.is_object() && installer.settings.contains("transformationValues")
                ? &installer.settings["transformationValues"]
                : nullptr;
        if (!values || !values->is_array() || values->empty()) {
            scenes_.Issue(scene.File(), where, "a transformation needs at least one threshold");
            // Without thresholds there is no level count to hold the forms against, so the scene
            // is not even built.
            return;
        }
        for (size_t i = 0; i < values->size(); ++i) {
            const engine::Json& v = (*values)[i];
            // The type is tested before the value is read as a number. Written as a negated
            // comparison, the test also catches NaN, which a test for 0 or less would let through.
            if (!v.is_number() || !(v.get<double>() > 0))
                scenes_.Issue(scene.File(), where + "[" + std::to_string(i) + "]",
                              "each threshold must be above 0: the progress divides by it");
        }
        // Thresholds reported above still count as levels, so a single bad value does not also
        // show up as a wrong number of forms.
        const int levels = static_cast<int>(values->size());
        // The form lists are filled by the component readers, so they can only be counted on a
        // built scene; the thresholds could be read straight from the settings.
        scenes_.Build(scene, [&](engine::Context&, const engine::Scene& built) {
            CheckForms(scene, built, levels, monster);
        });
        if (monster)
            CheckBreadClips(scene, levels);
    }

    void CheckForms(const engine::SceneFile& scene, const engine::Scene& built, int levels, bool monster) {
        for (size_t r = 0; r < built.RootCount(); ++r) {
            for (const auto* target : built.Root(r).GetComponentsInChildren<TransformationController>(true)) {
                const std::string& name = target->GetGameObject().Name();
                // With three thresholds the levels are 3 and a target needs 4 objects, at indexes
                // 0 to 3, the last for the completed form. Empty entries count too, since the
                // reader keeps them.
                if (static_cast<int>(target->_objects.size()) != levels + 1)
                    scenes_.Issue(scene.File(), name,
                                  "the target '" + name +
                                      "' needs one form per level and the completed one: " +
                                      std::to_string(levels + 1));
                // From here on only the target that is fed matters; gates in the same scene need
                // no Monster on their forms.
                if (!monster || !dynamic_cast<const MonsterEatController*>(target))
                    continue;
                for (const auto& form : target->_objects) {
                    // An empty entry is passed over. A form without a Monster would leave
                    // MonsterEatController with the animator and point of the form before it.
                    if (const engine::GameObject* o = form.Get(); o && !o->GetComponent<Monster>())
                        scenes_.Issue(scene.File(), name,
                                      "the monster's form '" + o->Name() + "' needs a Monster");
                }
            }
        }
    }

    // The units do not come from the built scene, so an issue is filed under the unit's own file
    // and names the scene whose levels it falls short of.
    void CheckBreadClips(const engine::SceneFile& scene, int levels) {
        scenes_.ForEachUnit([&](const DataUnit& unit, const engine::Template& t,
                                const engine::GameObject& root) {
            const auto* feeder = root.GetComponent<BreadWinnerStateMachine>();
            // The completed form needs no clip: for 3 levels, 3 clips pass and 2 are reported,
            // while spare clips are accepted. A bread winner without the state machine on its root
            // is passed over.
            if (unit.Type == UnitType::BreadWinner && feeder &&
                static_cast<int>(feeder->_breadClips.size()) < levels)
                scenes_.Issue(t.File(), "breadClips",
                              "a bread winner needs a bread clip for each of the " + std::to_string(levels) +
                                  " transformation levels of '" + scene.Name() + "'");
        });
    }

    SceneChecks scenes_;
};

}  // namespace

void RegisterSiegeContent(engine::ContentRegistry& registry) {
    RegisterSiegeComponents(registry.components);
    // The check runs only when the registry's checks are called, and each call works with a
    // TransformationSceneCheck of its own, so no state is kept between runs.
    registry.checks.push_back([](engine::ContentCheckContext& c) { TransformationSceneCheck(c).Run(); });
}

}  // namespace game
