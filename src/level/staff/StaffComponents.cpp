/*
 * Ties the staff's component names in content to their classes and to the functions that fill them
 * from fields. Each reader passes a setter for every reference, so the component stores it in its
 * own way. Readers for derived classes call the shared one first and then add their own fields.
 */
#include "level/staff/StaffComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationRecords.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/navigation/NavAgent.h"
#include "infrastructure/ticks/TimerInfo.h"
#include "level/boosts/Booster.h"
#include "level/clothes/Clothes.h"
#include "level/orders/ItemPoint.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierAnimator.h"
#include "level/staff/CashierStateMachine.h"
#include "level/staff/Player.h"
#include "level/units/UnitComponents.h"

namespace game {

namespace {

// Shared by Cashier and Player, so a field added here is read for both.
void ReadCashier(Cashier& c, engine::FieldReader& f) {
    ReadReference<engine::NavAgent>(f, "agent", [&](engine::NavAgent* a) { c.SetMeshAgent(a); });
    ReadReference<ItemPoint>(f, "itemPoint", [&](ItemPoint* p) { c.SetItemPoint(p); });
    ReadReference<Booster>(f, "booster", [&](Booster* b) { c.SetBooster(b); });
}

}  // namespace

void RegisterStaffComponents(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<Cashier>("Cashier", ReadCashier);
    c.Register<Player>("Player", [](Player& p, engine::FieldReader& f) {
        // A Player is a Cashier, so the common fields go through the same reader; only the clothes
        // are its own.
        ReadCashier(p, f);
        ReadReference<Clothes>(f, "clothes", [&](Clothes* clothes) { p.SetClothes(clothes); });
    });
    c.Register<CashierAnimator>("CashierAnimator", [](CashierAnimator& a, engine::FieldReader& f) {
        ReadReference<engine::Animator>(f, "animator", [&](engine::Animator* x) { a.SetAnimator(x); });
        engine::AnimatorControllerRecord controller;
        // The controller is built only when the record was read; otherwise the animator component
        // keeps the one it has.
        if (f.Read("runtimeAnimatorController", controller))
            a._runtimeAnimatorController = engine::AnimatorController::FromRecord(controller);
        ReadTypedClips(f, "workClips", a._workClips);
    });
    c.Register<CashierStateMachine>(
        "CashierStateMachine", [](CashierStateMachine& m, engine::FieldReader& f) {
            // The fields common to all unit machines come from the units' reader; the effect and
            // the timer are the staff's additions.
            ReadUnitStateMachine(m, f);
            ReadReference<engine::ParticleSystem>(f, "dreamParticle",
                                                  [&](engine::ParticleSystem* p) { m.SetDreamParticle(p); });
            ReadReference<TimerInfo>(f, "timerInfo", [&](TimerInfo* t) { m.SetTimerInfo(t); });
        });
}

}  // namespace game
