/*
 * Ties the component names used in unit templates to functions that fill the warriors' components
 * from template fields. The state machine readers build on one another: the warrior reader takes
 * the shared unit fields first, and the bread winner reader adds its clips after that. Clips and
 * controllers are read as records and turned into engine objects on the spot. Registration also
 * adds a content check, which walks the unit templates and reports attack clips listed twice.
 */
#include "level/warriors/WarriorContent.h"

#include <set>
#include <string>

#include "engine/animation/AnimationRecords.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/Enum.h"
#include "engine/navigation/NavAgent.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/factories/DataUnit.h"
#include "level/battle/SceneChecks.h"
#include "level/orders/OrderInfo.h"
#include "level/units/UnitComponents.h"
#include "level/warriors/BuilderStateMachine.h"
#include "level/warriors/Equipment.h"
#include "level/warriors/Warrior.h"
#include "level/warriors/WarriorAnimator.h"
#include "level/warriors/WarriorItemPoint.h"

namespace game {

namespace {

// Leaves out untouched when the field is not read, so a pointer that came in null stays null.
void ReadClip(engine::FieldReader& f, const char* name, std::shared_ptr<engine::AnimationClip>& out) {
    engine::AnimationClipRecord clip;
    if (f.Read(name, clip))
        out = engine::AnimationClip::FromRecord(clip);
}

// A template, so that a machine kind without extra fields registers with its own type; the siege
// machine uses it unchanged.
template <typename M>
void ReadWarriorMachine(M& m, engine::FieldReader& f) {
    ReadUnitStateMachine(m, f);
    ReadReference<OrderInfo>(f, "orderInfo", [&](OrderInfo* o) { m.SetOrderInfo(o); });
    f.ReadTemplate("warriorDieFX", m.WarriorDieFX);
}

void ReadBreadWinner(BreadWinnerStateMachine& m, engine::FieldReader& f) {
    ReadWarriorMachine(m, f);
    f.ReadList("breadClips", [&](engine::FieldReader& item) {
        std::shared_ptr<engine::AnimationClip> clip;
        ReadClip(item, "clip", clip);
        // An entry whose clip was not read still adds a null pointer, which keeps the positions in
        // the list the same as in the template.
        m._breadClips.push_back(std::move(clip));
    });
}

// Each unit template's warrior animator names a workshop type once among its attack clips.
void CheckAttackClips(engine::ContentCheckContext& c) {
    SceneChecks checks(c);
    checks.ForEachUnit([&](const DataUnit&, const engine::Template& t, const engine::GameObject& root) {
        for (const WarriorAnimator* animator : root.GetComponentsInChildren<WarriorAnimator>(true)) {
            // Made anew for each animator, so two animators may both list the same type.
            std::set<WorkshopType> seen;
            for (const DataWarriorAttackClip& clip : animator->_attackClips) {
                // insert gives false for a type already seen, so a type listed three times raises
                // two issues.
                if (!seen.insert(clip.Type).second)
                    checks.Issue(t.File(), "attackClips",
                                 "the attack clip of " + std::string(engine::EnumName(clip.Type)) +
                                     " is listed twice: a warrior swings one clip per product");
            }
        }
    });
}

}  // namespace

void RegisterWarriorContent(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<Warrior>("Warrior", [](Warrior& w, engine::FieldReader& f) {
        ReadReference<engine::NavAgent>(f, "agent", [&](engine::NavAgent* a) { w.SetMeshAgent(a); });
        engine::AnimatorControllerRecord controller;
        // Without this field the warrior keeps the controller it already had.
        if (f.Read("animatorController", controller))
            w._animatorController = engine::AnimatorController::FromRecord(controller);
        f.ReadComponent("equipment", w.Equipment);
        f.ReadComponent("itemPoint", w.ItemPoint);
        f.Read("speedPercent", w._speedPercent);
    });
    c.Register<Equipment>("Equipment",
                          [](Equipment& e, engine::FieldReader& f) { f.Read("useSkin", e._useSkin); });
    c.Register<WarriorAnimator>("WarriorAnimator", [](WarriorAnimator& a, engine::FieldReader& f) {
        ReadReference<engine::Animator>(f, "animator", [&](engine::Animator* x) { a.SetAnimator(x); });
        f.ReadList("attackClips", [&](engine::FieldReader& item) {
            DataWarriorAttackClip clip;
            item.Read("type", clip.Type);
            ReadClip(item, "clip", clip.Clip);
            a._attackClips.push_back(std::move(clip));
        });
    });
    c.Register<WarriorItemPoint>("WarriorItemPoint", [](WarriorItemPoint& p, engine::FieldReader& f) {
        f.Read("widgetId", p._widgetId);
    });
    c.Register<WarriorStateMachine>("WarriorStateMachine", ReadWarriorMachine<WarriorStateMachine>);
    c.Register<SiegeWarriorStateMachine>("SiegeWarriorStateMachine",
                                         ReadWarriorMachine<SiegeWarriorStateMachine>);
    c.Register<BreadWinnerStateMachine>("BreadWinnerStateMachine", ReadBreadWinner);
    // The builder has no fields of its own here; the lambda passes it on as the bread winner it
    // derives from.
    c.Register<BuilderStateMachine>(
        "BuilderStateMachine", [](BuilderStateMachine& m, engine::FieldReader& f) { ReadBreadWinner(m, f); });
    registry.checks.push_back(CheckAttackClips);
}

}  // namespace game
