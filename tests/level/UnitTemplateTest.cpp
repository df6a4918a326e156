/*
 * Writes a minimal unit template and its static data into a temporary folder, then uses those
 * files twice. The first pass runs the resource check over the folder with the game's registered
 * types. The second builds the unit from the template inside a started level and confirms that the
 * machine, body, facade and animator refer to one another. The engine is then stepped by hand, so
 * the walk at the end shows that the wiring works in motion and not just as pointers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/ticks/TicksService.h"
#include "level/units/UnitIdleState.h"
#include "level/units/UnitStateMachine.h"
#include "support/TempFolder.h"

namespace {

// A unit template as content writes one: the machine, body and facade point at the parts of
// the same tree, and the unit record names the template.
class UnitTemplateTest : public ::testing::Test {
protected:
    // The files and the type registry must both be ready before a test builds a ResourceStore or
    // runs the check, since both take the folder path and the registry.
    UnitTemplateTest() {
        dir.Write("Templates/Units/Walker.template.json", R"({"name": "Walker", "components": [
            {"type": "NavAgent", "fields": {"speed": 3}},
            {"type": "Unit", "fields": {"agent": {"object": ""}}},
            {"type": "UnitAnimator", "fields": {"animator": {"object": "Body"}}},
            {"type": "UnitStateMachine", "fields": {
                "unit": {"object": ""}, "unitAnimator": {"object": ""}, "agent": {"object": ""}}}],
          "children": [{"name": "Body", "components": [{"type": "Animator", "fields": {"controller": {
                "name": "Walker", "parameters": [{"name": "Move"}],
                "layers": [{"name": "Base", "states": [{"name": "Idle", "loop": true}]}]}}}]}]})");
        dir.Write("StaticData/Units/_manifest.json", R"(["Cashier"])");
        dir.Write("StaticData/Units/Cashier.json",
                  R"({"$type": "DataUnit", "Type": "Cashier", "Template": "Templates/Units/Walker"})");
        game::RegisterGameContent(registry);
    }

    testsupport::TempFolder dir;
    engine::ContentRegistry registry;
};

TEST_F(UnitTemplateTest, AUnitTemplatePassesTheCheckAndItsUnitWalks) {
    // The folder holds no more of the game's content than the unit: only its own files count.
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
    // Both the template and the static data lie under a path containing "Units/", so this one
    // filter covers the two of them.
    for (const auto& issue : issues.All()) {
        EXPECT_EQ(issue.file.find("Units/"), std::string::npos) << issue.Describe();
    }

    // The engine is declared first and so destroyed last, after the container, instantiator and
    // store built on top of it.
    engine::Engine engine;
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
    level.Bind<game::TicksService>();
    level.Start();
    engine::GameObject* unit = instantiator.Instantiate("Templates/Units/Walker", level);
    ASSERT_NE(unit, nullptr);
    auto* machine = unit->GetComponent<game::UnitStateMachine>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->Unit(), unit->GetComponent<game::Unit>());
    EXPECT_EQ(machine->MeshAgent(), unit->GetComponent<engine::NavAgent>());
    EXPECT_EQ(machine->Unit()->MeshAgent(), machine->MeshAgent());
    ASSERT_NE(machine->UnitAnimator(), nullptr);
    EXPECT_EQ(machine->UnitAnimator()->GetAnimator(), unit->GetComponentInChildren<engine::Animator>());

    // One frame brings the machine into its idle state, the starting point for the walk below.
    engine.Step(1.0 / 60);
    EXPECT_EQ(machine->CurrentState(), machine->Factory()->GetState<game::UnitIdleState>());
    machine->MovementPos = {3, 0, 0};
    machine->GoToPoint();
    EXPECT_TRUE(machine->UnitAnimator()->GetAnimator()->GetBool("Move"));
    for (int i = 0; i < 30; ++i)
        engine.Step(1.0 / 60);
    // Speed 3 over 30 frames of 1/60 second gives 3 * 0.5 = 1.5, halfway to the goal at x = 3, so
    // the unit is still walking when it is measured.
    EXPECT_NEAR(unit->GetTransform().Position().x, 1.5f, 1e-3);
}

}  // namespace
