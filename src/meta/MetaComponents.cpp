/*
 * Tells the component registry how to fill the meta game's units, scene data, widgets and windows
 * from content. Each registration pairs a type name with a function that copies named fields into
 * a component, and RegisterMetaComponents runs the groups one after another. Components with
 * common fields share a reader: ReadWarrior for the fighters, RegisterMachine for the state
 * machines, one lambda for the periodic effects. The names and keys in quotes are what content
 * files use, so they must change together with those files, while the C++ members can be renamed
 * freely.
 */
#include "meta/MetaComponents.h"

#include "meta/ui/equipment/EquipmentComponents.h"
#include "meta/views/MetaClothes.h"
#include "meta/ui/RewardItemWidget.h"
#include "progression/chests/UIChest.h"

#include "infrastructure/windows/WindowsContent.h"
#include "level/units/UnitComponents.h"
#include "meta/abilities/AbilityManager.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/effects/PeriodicDamageEffectHandler.h"
#include "meta/ui/MetaBlackScreenPanel.h"
#include "meta/ui/MetaBottomPanel.h"
#include "meta/ui/MetaChestWidget.h"
#include "meta/ui/MetaChestsPanel.h"
#include "meta/ui/MetaEnemyPanel.h"
#include "meta/ui/MetaEnterButton.h"
#include "meta/ui/MetaItemRewardPopup.h"
#include "meta/ui/MetaRewardWidget.h"
#include "meta/ui/MetaUIHealthBar.h"
#include "meta/ui/PropertyInfoWidget.h"
#include "meta/ui/StatBoxWidget.h"
#include "meta/boss/MetaBoss.h"
#include "meta/units/MetaChest.h"
#include "meta/units/MetaEnemy.h"
#include "meta/units/MetaLevel.h"
#include "meta/units/MetaPlayer.h"
#include "meta/units/MetaTargetPoint.h"
#include "meta/units/MetaWarriorAnimator.h"
#include "meta/units/states/MetaPlayerStateMachine.h"
#include "meta/units/states/MetaWarriorStateMachine.h"

namespace game {

namespace {

// Reads the fields that player, enemy and boss have in common; each of their readers calls it
// before its own keys. A field added here becomes readable for all three, so one that belongs to a
// single kind goes into that kind's reader instead.
void ReadWarrior(MetaWarrior& w, engine::FieldReader& f) {
    f.ReadComponent("agent", w.MeshAgent);
    f.ReadComponent("animator", w.Animator);
    f.Read("pushAngle", w.PushAngle);
    f.Read("pushForce", w.PushForce);
    f.Read("pushTime", w.PushTime);
    f.ReadComponent("healthBar", w.HealthBar);
}

// The state machines differ in class but take the same single field, unit. The name is passed in
// because the language gives no portable way to get it from T, so the caller has to keep the two
// matching.
template <typename T>
void RegisterMachine(engine::ComponentRegistry& c, const char* name) {
    c.Register<T>(name, [](T& m, engine::FieldReader& f) { f.ReadComponent("unit", m.Unit); });
}

void RegisterUnits(engine::ComponentRegistry& c) {
    c.Register<MetaPlayer>("MetaPlayer", [](MetaPlayer& p, engine::FieldReader& f) {
        ReadWarrior(p, f);
        f.ReadComponent("rigidbody", p.Rigidbody);
        f.ReadComponent("clothes", p.Clothes);
        f.ReadComponent("abilities", p.Abilities);
    });
    // An enemy carries its own name, icon and rigidbody in content. The boss reader below shares
    // only equipProperties and baseStats with it, so a change to those two keys has to be made in
    // both places.
    c.Register<MetaEnemy>("MetaEnemy", [](MetaEnemy& e, engine::FieldReader& f) {
        ReadWarrior(e, f);
        f.Read("name", e.Name);
        f.ReadSprite("iconSprite", e.IconSprite);
        f.Read("equipProperties", e.EquipProperties);
        f.Read("baseStats", e.BaseStats);
        f.ReadComponent("rigidbody", e.Rigidbody);
    });
    c.Register<MetaBoss>("MetaBoss", [](MetaBoss& b, engine::FieldReader& f) {
        ReadWarrior(b, f);
        f.Read("equipProperties", b.EquipProperties);
        f.Read("baseStats", b.BaseStats);
    });
    c.Register<MetaWarriorAnimator>("MetaWarriorAnimator",
                                    [](MetaWarriorAnimator& a, engine::FieldReader& f) {
                                        // The animator goes through a setter instead of straight
                                        // into a member, so it is first read into a local handle.
                                        // The setter is called only when the read succeeds;
                                        // without the field the component keeps the animator state
                                        // it was built with.
                                        engine::Handle<engine::Animator> animator;
                                        if (f.ReadComponent("animator", animator))
                                            a.SetAnimator(animator.Get());
                                        ReadTypedClips(f, "attackClips", a.AttackClips);
                                    });
    c.Register<MetaLevel>(
        "MetaLevel", [](MetaLevel& l, engine::FieldReader& f) { f.ReadComponent("animator", l.Animator); });
    c.Register<MetaChest>(
        "MetaChest", [](MetaChest& ch, engine::FieldReader& f) { f.ReadTemplate("particle", ch.Particle); });
    // Has no fields to read, so it is registered by name alone, which is enough for content to
    // place it on an object.
    c.Register<MetaTargetPoint>("MetaTargetPoint");
    RegisterMachine<MetaUnitStateMachine>(c, "MetaUnitStateMachine");
    RegisterMachine<EnemyStateMachine>(c, "EnemyStateMachine");
    RegisterMachine<MetaWarriorStateMachine>(c, "MetaWarriorStateMachine");
    RegisterMachine<CharacterStateMachine>(c, "CharacterStateMachine");
    RegisterMachine<MetaPlayerStateMachine>(c, "MetaPlayerStateMachine");
    // One reader serves three handlers. It takes the base type by reference, so the bleeding and
    // poison handlers must stay derived from PeriodicDamageEffectHandler for this to compile. It
    // captures nothing, so the registry can keep copies after this function returns.
    const auto readPeriodic = [](PeriodicDamageEffectHandler& h, engine::FieldReader& f) {
        f.Read("duration", h.Duration);
        f.Read("tickInterval", h.TickInterval);
        f.Read("damagePerTick", h.DamagePerTick);
        f.ReadObject("target", h.Target);
    };
    c.Register<PeriodicDamageEffectHandler>("PeriodicDamageEffectHandler", readPeriodic);
    c.Register<BleedingEffectHandler>("BleedingEffectHandler", readPeriodic);
    c.Register<PoisonEffectHandler>("PoisonEffectHandler", readPeriodic);
}

void RegisterScene(engine::ComponentRegistry& c) {
    // Two kinds of reference meet here. The camera, points and spawn places are components that
    // already exist, while player, enemies, levels, chest and portal are templates from which
    // objects can be built later. Swapping the read call for a key would change what content must
    // supply.
    c.Register<MetaDataScene>("MetaDataScene", [](MetaDataScene& d, engine::FieldReader& f) {
        f.ReadComponent("camera", d.Camera);
        f.ReadComponents("points", d.Points);
        f.ReadComponent("enemySpawnPoint", d.EnemySpawnPoint);
        f.ReadComponent("worldTransform", d.WorldTransform);
        f.ReadTemplate("player", d.Player);
        f.ReadTemplates("enemies", d.Enemies);
        f.ReadTemplates("levels", d.Levels);
        f.ReadComponent("chestSpawnPoint", d.ChestSpawnPoint);
        f.ReadTemplate("chest", d.Chest);
        f.ReadTemplate("portal", d.Portal);
    });
}

void RegisterWidgets(engine::ComponentRegistry& c) {
    // The bar mixes live parts with templates: fill and textMesh are components, while the health
    // text and the effect image are templates. The colours and outlines come in plus and minus
    // pairs, each read by its own key.
    c.Register<MetaUIHealthBar>("MetaUIHealthBar", [](MetaUIHealthBar& b, engine::FieldReader& f) {
        f.ReadComponent("fill", b.Fill);
        f.ReadComponent("textMesh", b.TextMesh);
        f.Read("useScale", b.UseScale);
        f.ReadSprites("effectSprites", b.EffectSprites);
        f.ReadTemplate("healthTextTemplate", b.HealthTextTemplate);
        f.ReadTemplate("effectImageTemplate", b.EffectImageTemplate);
        f.Read("plusColor", b.PlusColor);
        f.Read("minusColor", b.MinusColor);
        f.Read("plusOutline", b.PlusOutline);
        f.Read("minusOutline", b.MinusOutline);
    });
    c.Register<StatBoxWidget>("StatBoxWidget", [](StatBoxWidget& w, engine::FieldReader& f) {
        f.ReadComponent("value", w.Value);
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("arrow", w.Arrow);
        f.ReadSprites("icons", w.Icons);
        f.ReadSprites("arrowSprites", w.ArrowSprites);
        f.Read("isGeneral", w.IsGeneral);
        f.Read("isInvertArrow", w.IsInvertArrow);
    });
    c.Register<PropertyInfoWidget>("PropertyInfoWidget", [](PropertyInfoWidget& w, engine::FieldReader& f) {
        f.Read("type", w.Type);
        f.ReadComponent("name", w.Name);
        f.ReadComponent("value", w.Value);
    });
    c.Register<MetaRewardWidget>("MetaRewardWidget", [](MetaRewardWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("value", w.Value);
        f.ReadSprites("sprites", w.Sprites);
    });
    // Repeats the three keys of MetaRewardWidget and adds a button. The two readers share no code,
    // so a key added to one isn't read by the other.
    c.Register<MetaRewardChestWidget>("MetaRewardChestWidget", [](MetaRewardChestWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("value", w.Value);
        f.ReadSprites("sprites", w.Sprites);
        f.ReadComponent("button", w.Button);
    });
    c.Register<MetaChestWidget>("MetaChestWidget", [](MetaChestWidget& w, engine::FieldReader& f) {
        // Uses plain Read, not ReadTemplate as MetaDataScene does for its chest, so the widget
        // gets the value as written and not a template pointer.
        f.Read("chest", w.ChestPath);
        f.ReadComponent("button", w.Button);
        f.ReadComponents("rewardWidgets", w.RewardWidgets);
    });
    c.Register<MetaEnterButton>("MetaEnterButton", [](MetaEnterButton& b, engine::FieldReader& f) {
        f.ReadComponent("button", b.Button);
        // The lock is a whole game object, hence ReadObject, where the button is a component and
        // needs ReadComponent.
        f.ReadObject("lock", b.Lock);
    });
    c.Register<MetaExitButton>("MetaExitButton", [](MetaExitButton& b, engine::FieldReader& f) {
        f.ReadComponent("button", b.Button);
    });
    c.Register<MetaBottomPanel>("MetaBottomPanel", [](MetaBottomPanel& p, engine::FieldReader& f) {
        f.ReadComponent("fightButton", p.FightButton);
        f.ReadComponent("forgeButton", p.ForgeButton);
        f.ReadComponent("bossButton", p.BossButton);
    });
}

void RegisterWindows(engine::ComponentRegistry& c) {
    c.Register<MetaBlackScreenPanel>("MetaBlackScreenPanel",
                                     [](MetaBlackScreenPanel& p, engine::FieldReader& f) {
                                         // The panels read their shared window fields through this
                                         // helper before their own. A new panel with the same base
                                         // needs the same call, or those fields keep their
                                         // defaults.
                                         ReadWindowsWithContent(p, f);
                                         f.ReadComponent("image", p.Image);
                                     });
    c.Register<MetaEnemyPanel>("MetaEnemyPanel", [](MetaEnemyPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("icon", p.Icon);
        f.ReadComponent("name", p.Name);
        f.ReadComponent("generalStatBox", p.GeneralStatBox);
        f.ReadComponents("statBoxes", p.StatBoxes);
        f.ReadComponents("propertyLines", p.PropertyLines);
        f.ReadComponent("button", p.Button);
    });
    c.Register<MetaChestsPanel>("MetaChestsPanel", [](MetaChestsPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponents("chestWidgets", p.ChestWidgets);
    });
    c.Register<MetaItemRewardPopup>("MetaItemRewardPopup",
                                    [](MetaItemRewardPopup& p, engine::FieldReader& f) {
                                        // The popup uses ReadWindowBase, unlike the three panels
                                        // above, and reads a content component under its own key
                                        // further down.
                                        ReadWindowBase(p, f);
                                        f.ReadComponent("tapButton", p.TapButton);
                                        f.ReadComponent("tapText", p.TapText);
                                        f.ReadTemplate("itemTemplate", p.ItemTemplate);
                                        // Some keys and members differ in name here:
                                        // rewardItemWidget fills RewardItemTemplate,
                                        // moneyItemWidget fills MoneyItemTemplate and chest fills
                                        // ChestView. Search for the key, not the member, when
                                        // tracing a value from content.
                                        f.ReadTemplate("rewardItemWidget", p.RewardItemTemplate);
                                        f.ReadTemplate("moneyItemWidget", p.MoneyItemTemplate);
                                        f.ReadComponent("chest", p.ChestView);
                                        f.ReadComponent("content", p.Content);
                                        f.ReadComponent("closeButton", p.CloseButton);
                                    });
    // Registered beside the windows but not read as one: it calls neither window helper and takes
    // only its four parts.
    c.Register<RewardItemWidget>("RewardItemWidget", [](RewardItemWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w.Icon);
        f.ReadComponent("bg", w.Bg);
        f.ReadComponent("frame", w.Frame);
        f.ReadComponent("count", w.Count);
    });
}

}  // namespace

// The single entry point for these registrations; the four groups above are local to this file. A
// new component needs a line in one of them, or content can't use it by name. Equipment components
// are added by a function of their own.
void RegisterMetaComponents(engine::ComponentRegistry& components) {
    RegisterUnits(components);
    RegisterScene(components);
    RegisterWidgets(components);
    RegisterWindows(components);
    RegisterEquipmentComponents(components);
}

}  // namespace game
