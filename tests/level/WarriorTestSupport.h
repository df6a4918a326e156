/*
 * Extends the battle fixture with what warrior tests need: bindings for pets and transformation,
 * purchase spots, and helpers that build warriors, counters and targets from templates or in code.
 * A test makes a warrior with MakeWarrior, which hands it its body and orders before the first
 * frame, and then steps it with RunUntil until a named state is reached. Targets made here are
 * entered in the battle's list, where warriors look for them. States are compared by class name,
 * so tests depend on the names of the state classes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Enum.h"
#include "infrastructure/ticks/TicksService.h"
#include "level/BattleTestSupport.h"
#include "level/battle/BattleCounters.h"
#include "level/battle/CustomerTarget.h"
#include "level/orders/Order.h"
#include "level/orders/OrderPoint.h"
#include "level/siege/MonsterService.h"
#include "level/siege/TransformationService.h"
#include "level/units/StateKey.h"
#include "level/warriors/BuilderStateMachine.h"
#include "level/warriors/Equipment.h"
#include "level/warriors/Warrior.h"
#include "level/warriors/WarriorItemPoint.h"

namespace warriortest {

// A target that counts the warriors acting on it and may be busy.
class TestTarget : public game::CustomerTarget {
public:
    // Only counts; it does not touch the busy flag, which a test sets and clears itself.
    void Action(game::Customer&) override { ++actions; }
    int actions = 0;
};

// The battle fixture with the ticks, the pets and a transformation of two levels (10, then 20), the
// game's own warrior templates and a purchase spot for each battle product, none of them built.
class WarriorFixture : public battletest::BattleFixture {
protected:
    // The extra services are bound through the base constructor. The body runs once the base is
    // complete, so the spots can use its level and data.
    WarriorFixture()
        : BattleFixture([](engine::Context& c) {
              c.Bind<game::MonsterService>();
              c.Bind<game::TransformationService>().Construct<>(game::TransformationData{{10, 20}});
          }) {
        // The counters are static and would carry over from an earlier test, spoiling checks for
        // exact counts.
        game::BattleCounters::Reset();
        for (game::WorkshopType type :
             {game::WorkshopType::Spear, game::WorkshopType::Poleaxe, game::WorkshopType::Armor,
              game::WorkshopType::Bomb, game::WorkshopType::Projectile,
              game::WorkshopType::Projectile_Explosive, game::WorkshopType::StoneBlock,
              game::WorkshopType::Meat})
            AddSpot(type);
        Frames(1);
    }

    void AddSpot(game::WorkshopType type) {
        level.Instantiate("Spot_" + std::string(engine::EnumName(type)), [&](engine::GameObject& o) {
            auto& spot = o.AddComponent<game::WorkShopCreator>();
            spot.Type = type;
            // The data keeps a reference to the spot inside the level, so the spot's object has to
            // stay alive while the data is used.
            data.WorkShopBase.emplace_back(&spot);
        });
    }

    static std::shared_ptr<game::Order> Product(game::WorkshopType type) {
        return std::make_shared<game::Order>(nullptr, 1, std::vector<game::WorkshopType>{type});
    }

    // A warrior of the kind's own template with the first warrior body, ordering the product (and
    // the next one), started.
    template <typename M = game::WarriorStateMachine>
    M& MakeWarrior(const std::string& kind, engine::Vector3 at, game::WorkshopType product,
                   game::WorkshopType next = game::WorkshopType::None) {
        // The kind must name a template under this path, as the pointer is dereferenced right
        // after the check.
        const engine::Template* t = store.FindTemplate("Templates/Units/" + kind);
        EXPECT_NE(t, nullptr) << kind;
        engine::GameObject* o =
            instantiator.Instantiate(*t, level, nullptr, at, engine::Quaternion::Identity());
        auto* warrior = o->GetComponent<game::Warrior>();
        // The body comes first, then the orders, and only then a frame, so the warrior begins its
        // first step fully dressed and with its orders known.
        warrior->Init(*store.FindTemplate("Templates/Units/WarriorBody_1"));
        warrior->SetOrder(Product(product));
        if (next != game::WorkshopType::None)
            warrior->SetNextOrder(Product(next));
        Frames(1);
        // M may be the base machine for any kind, or a derived one when a test needs its members.
        // The reference returned is valid only while the warrior's object lives, which ends some
        // time after its death.
        M* machine = o->GetComponent<M>();
        EXPECT_NE(machine, nullptr) << kind;
        return *machine;
    }

    game::OrderPoint& MakeCounter(engine::Vector3 at) {
        engine::GameObject* o = instantiator.Instantiate(*store.FindTemplate("Templates/Level/OrderPoint"),
                                                         level, nullptr, at, engine::Quaternion::Identity());
        return *o->GetComponent<game::OrderPoint>();
    }

    TestTarget& AddTarget(const std::string& name, engine::Vector3 at, game::WorkshopType type) {
        // Filled in by the callback through the capture. It is read right after Instantiate, so
        // this relies on the callback running before that call returns.
        TestTarget* made = nullptr;
        level.Instantiate(name, [&](engine::GameObject& o) {
            o.GetTransform().SetPosition(at);
            made = &o.AddComponent<TestTarget>();
            made->Type = type;
        });
        battle.WarriorTargets.emplace_back(made);
        return *made;
    }

    static std::string StateOf(const game::UnitBaseStateMachine& machine) {
        // A machine that has not entered a state yet gives "none" instead of a null access.
        const game::UnitBaseState* state = machine.CurrentState();
        return state ? game::StateKey::OfInstance(*state).Name() : "none";
    }
    static game::Warrior& WarriorOf(const game::WarriorStateMachine& machine) { return *machine.Warrior(); }
    // Steps until the machine is in the state (by class name) or the seconds run out.
    bool RunUntil(const game::WarriorStateMachine& machine, const std::string& state, double seconds) {
        // The machine can be destroyed while frames run, so the handle is asked before each look
        // at its state. The cast is needed because the handle takes a non-const pointer; nothing
        // is changed through it.
        const engine::Handle<game::WarriorStateMachine> alive(
            const_cast<game::WarriorStateMachine*>(&machine));
        // Counts 60 steps to the second and drops a fraction: 0.2 s gives 12 steps. The state is
        // checked before each step, so a machine already there returns true without moving time.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (!alive || StateOf(machine) == state)
                return alive && StateOf(machine) == state;
            Frames(1);
        }
        // One more look after the last step, which the loop itself does not check. A destroyed
        // machine gives false whatever state was asked for.
        return alive && StateOf(machine) == state;
    }

    game::TransformationService& Transformation() { return level.Resolve<game::TransformationService>(); }
    game::MonsterService& Pets() { return level.Resolve<game::MonsterService>(); }
};

}  // namespace warriortest
