/*
 * Sets up a small workshop level, on disk and in memory, in which cashiers, customers and orders
 * can be run frame by frame. WriteUnits is handed to the base fixture's constructor, so component
 * types are registered and templates written before objects are made from them. The constructor
 * then swaps in the scripted random source, binds the staff services and fills the enter, exit and
 * customer fields of the level data. Tests build on that with BuildWorkshops, MakeCounter and
 * MakeCashier, read states through In, and change skills or queue draws on the shared members.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "level/WorkshopTestSupport.h"
#include "level/customers/Customer.h"
#include "level/customers/CustomerComponents.h"
#include "level/customers/CustomerStateMachine.h"
#include "level/orders/ISkillValues.h"
#include "level/orders/NavigationService.h"
#include "level/orders/Order.h"
#include "level/orders/OrderComponents.h"
#include "level/orders/OrderPoint.h"
#include "level/staff/Cashier.h"
#include "level/staff/CashierStateMachine.h"
#include "level/staff/StaffComponents.h"
#include "level/units/UnitComponents.h"

namespace stafftest {

// A boost icon over a slot, as the widget will be: it notes where it was shown.
class ProbeBoostIcon : public game::WindowBase, public game::IBoostEffectWidget {
public:
    using game::WindowBase::Init;
    // Keeps only the position and drops the sprite, so a test can check the place of the icon
    // without any image. The using-declaration above keeps the base Init overloads callable, which
    // this override would otherwise hide.
    void Init(engine::Vector3 p, const engine::Sprite*) override { position = p; }
    engine::Vector3 position;
};

class FakeSkills : public game::ISkillValues {
public:
    // An unowned skill gives an empty optional, while one stored as 0 gives 0, so a caller can
    // tell the two apart.
    std::optional<float> SkillValue(game::SkillType skill) const override {
        const auto found = owned.find(skill);
        return found == owned.end() ? std::nullopt : std::optional<float>(found->second);
    }
    std::map<game::SkillType, float> owned;
};

// The workshop level with a staff template, a customer template with one body, a counter at the
// origin and the enter and exit points. Staff are made in a context of their own under the level,
// where the pairing service and the owned skills are bound; customers come from the level's
// factory. Built Dagger and Ingot workshops have one free slot each; draws are scripted.
class StaffFixture : public workshoptest::WorkshopFixture {
protected:
    StaffFixture() : WorkshopFixture(WriteUnits) {
        auto source = std::make_unique<engine::ScriptedRandom>();
        // The raw pointer has to be taken before the move, because the engine owns the source
        // afterwards and this is the fixture's only way left to script draws.
        random = source.get();
        engine.SetRandom(std::move(source));
        staff.Bind<game::NavigationService>().Construct<game::GameData>();
        staff.Bind<game::ISkillValues>().FromInstance(skills);
        staff.Start();
        enter = &engine.CreateObject("Enter").GetTransform();
        enter->SetPosition({0, 0, -6});
        exit = &engine.CreateObject("Exit").GetTransform();
        exit->SetPosition({6, 0, -6});
        data.EnterPoint = engine::Handle<engine::Transform>(enter);
        data.ExitPoint = engine::Handle<engine::Transform>(exit);
        data.Customers = {store.FindTemplate("T/Body")};
    }

    // Levels are stored first so that each spot finds its workshop at level 1 when it comes up,
    // and two frames then let the new objects start. The spots get the coordinates -4 and 4, clear
    // of a counter at the origin.
    void BuildWorkshops() {
        Storage().WorkshopData.WorkshopsLevels[game::WorkshopType::Dagger] = 1;
        Storage().WorkshopData.WorkshopsLevels[game::WorkshopType::Ingot] = 1;
        MakeSpot(game::WorkshopType::Dagger, -4);
        MakeSpot(game::WorkshopType::Ingot, 4);
        Frames(2);
    }
    // The point is made in the level context. With the default position the customer's place is
    // (0, 0, -1) and the cashier's is (0, 0, 1), from the child offsets in T/Counter.
    game::OrderPoint& MakeCounter(engine::Vector3 at = {}) {
        engine::GameObject* o = instantiator.Instantiate(*store.FindTemplate("T/Counter"), level, nullptr, at,
                                                         engine::Quaternion::Identity());
        return *o->GetComponent<game::OrderPoint>();
    }
    // The unit is created in the staff context, not the level, so that its components can resolve
    // the services bound there. The default position equals the cashier's place at a counter in
    // the origin, so such a cashier already stands at its post.
    game::CashierStateMachine& MakeCashier(engine::Vector3 at = {0, 0, 1}) {
        engine::GameObject* o = instantiator.Instantiate(*store.FindTemplate("T/Cashier"), staff, nullptr, at,
                                                         engine::Quaternion::Identity());
        return *o->GetComponent<game::CashierStateMachine>();
    }
    template <typename TKey>
    static bool In(const game::UnitBaseStateMachine& m) {
        // The table is tested first because GetState cannot be asked before it is built; until
        // then the answer is false for any key.
        return m.Factory() && m.CurrentState() == m.Factory()->GetState<TKey>();
    }
    static std::shared_ptr<game::Order> Steps(std::vector<game::WorkshopType> steps, int count = 1) {
        return std::make_shared<game::Order>(nullptr, count, steps);
    }
    double Gold() { return level.Resolve<game::WalletService>().CurrentMoney(); }

    // A child of the level, so a lookup that finds nothing here can go on to the level's bindings.
    // Being a member initialiser, it exists before the constructor body binds into it.
    engine::Context& staff = container.CreateContext("Staff", &level);
    FakeSkills skills;
    engine::ScriptedRandom* random = nullptr;
    engine::Transform* enter = nullptr;
    engine::Transform* exit = nullptr;

private:
    // Static because it is passed to the base constructor, when no member of this class exists
    // yet; all it needs comes in through its parameters.
    static void WriteUnits(testsupport::TempFolder& dir, engine::ContentRegistry& registry) {
        game::RegisterUnitComponents(registry);
        game::RegisterOrderComponents(registry);
        game::RegisterStaffComponents(registry);
        game::RegisterCustomerComponents(registry);
        registry.components.Register<ProbeBoostIcon>("ProbeBoostIcon");
        const std::string controller = R"({"name": "Unit",
            "parameters": [{"name": "Move", "type": "Bool"}, {"name": "Work", "type": "Bool"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
              {"name": "Idle", "length": 1, "loop": true}, {"name": "Work", "length": 1, "loop": true}]}]})";
        // The root name serves as file name, object name and component type at once, so apart from
        // the name that component is the only difference between Cashier and Player. Both get a
        // Work_Ingot clip of 0.7 s and a Dream particle system that stays off until it is told to
        // play.
        for (const std::string root : {"Cashier", "Player"}) {
            dir.Write("T/" + root + ".template.json",
                      R"({"name": ")" + root + R"(", "components": [
                {"type": "NavAgent", "fields": {"speed": 2}},
                {"type": "Booster"},
                {"type": ")" +
                          root + R"(", "fields": {"agent": {"object": ""}, "itemPoint": {"object": "Hand"},
                  "booster": {"object": ""}}},
                {"type": "CashierAnimator", "fields": {"animator": {"object": "Body"}, "workClips": [
                  {"type": "Ingot", "clip": {"name": "Work_Ingot", "length": 0.7, "loop": true}}]}},
                {"type": "TimerInfo", "fields": {"target": {"object": ""}}},
                {"type": "CashierStateMachine", "fields": {"unit": {"object": ""}, "unitAnimator": {"object": ""},
                  "agent": {"object": ""}, "dreamParticle": {"object": "Dream"}, "timerInfo": {"object": ""}}}],
              "children": [{"name": "Body", "components": [{"type": "Animator", "fields": {"controller": )" +
                          controller + R"(}}]},
                           {"name": "Hand", "components": [{"type": "ItemPoint"}]},
                           {"name": "Dream", "components": [{"type": "ParticleSystem", "fields": {"loop": true,
                             "playOnAwake": false}}]}]})");
        }
        dir.Write("T/Customer.template.json", R"({"name": "Customer", "components": [
            {"type": "NavAgent", "fields": {"speed": 2}},
            {"type": "Customer", "fields": {"agent": {"object": ""}, "animatorController": )" +
                                                  controller + R"(}},
            {"type": "UnitAnimator"},
            {"type": "OrderInfo", "fields": {"orderInfoTarget": {"object": ""}}},
            {"type": "CustomerStateMachine", "fields": {"unit": {"object": ""}, "unitAnimator": {"object": ""},
              "agent": {"object": ""}, "orderInfo": {"object": ""}}}]})");
        dir.Write("T/Body.template.json", R"({"name": "Body"})");
        dir.Write("T/Counter.template.json", R"({"name": "Counter", "components": [
            {"type": "OrderPoint", "fields": {"customerPos": {"object": "Customer"}, "cashierPos": {"object": "Cashier"}}}],
          "children": [{"name": "Customer", "transform": {"position": [0, 0, -1]}},
                       {"name": "Cashier", "transform": {"position": [0, 0, 1], "rotation": [0, 180, 0]}}]})");
        dir.Write("StaticData/Units/_manifest.json", R"(["Player", "Cashier", "Customer"])");
        dir.Write("StaticData/Units/Player.json",
                  R"({"$type": "DataUnit", "Type": "Player", "Template": "T/Player"})");
        dir.Write("StaticData/Units/Cashier.json",
                  R"({"$type": "DataUnit", "Type": "Cashier", "Template": "T/Cashier"})");
        dir.Write("StaticData/Units/Customer.json",
                  R"({"$type": "DataUnit", "Type": "Customer", "Template": "T/Customer"})");
        dir.Write(
            "StaticData/UI/Windows/_manifest.json",
            R"(["BuyWorkshopPanel", "UpgradeWorkshopPanel", "OrderMoneyWidget", "OrderInfoWidget", "TimerWidget",
                "BoostEffectWidget"])");
        // Pointing this window at T/BoostIcon puts a ProbeBoostIcon where the game asks for its
        // boost widget, so a test can read the position.
        dir.Write("StaticData/UI/Windows/BoostEffectWidget.json",
                  R"({"$type": "DataWindow", "Type": "BoostEffectWidget", "Template": "T/BoostIcon",
                      "AddInCollection": false, "Container": "Low"})");
        dir.Write("T/BoostIcon.template.json", R"({"name": "BoostIcon", "rect": {},
            "components": [{"type": "ProbeBoostIcon", "fields": {"tweenIgnore": true}}]})");
        dir.Write("StaticData/UI/Windows/OrderInfoWidget.json",
                  R"({"$type": "DataWindow", "Type": "OrderInfoWidget", "Template": "T/Bubble",
                      "AddInCollection": false, "Container": "Low"})");
        // The widget's fields find their children by path, so Frame/Count works only while Count
        // stays nested under Frame.
        dir.Write("T/Bubble.template.json", R"({"name": "Bubble", "rect": {},
            "components": [{"type": "OrderInfoWidget", "fields": {"textMesh": {"object": "Frame/Count"},
                                                                  "image": {"object": "Icon"}}}],
            "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]},
                         {"name": "Frame", "rect": {}, "children": [
                           {"name": "Count", "rect": {}, "components": [{"type": "Text"}]}]}]})");
        dir.Write("StaticData/UI/Windows/TimerWidget.json",
                  R"({"$type": "DataWindow", "Type": "TimerWidget", "Template": "T/Timer",
                      "AddInCollection": false, "Container": "Low"})");
        dir.Write("T/Timer.template.json", R"({"name": "Timer", "rect": {}})");
    }
};

}  // namespace stafftest
