/*
 * Follows the arena through its whole cycle: hidden start, entry, walk to the fight, win or loss,
 * chests, portals and the next round. Most tests use the battle service to move between states and
 * then read its current state, the saved counters and the fighters; a few raise scene events or
 * damage a fighter directly. Much of the cycle runs over time, so the tests step the engine until
 * a condition holds or for a set number of seconds. The arena must be started before it is
 * entered, and entered before there is a hero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "infrastructure/windows/WindowsService.h"
#include "meta/ArenaTestSupport.h"
#include "meta/ui/MetaUIHealthBar.h"
#include "meta/units/MetaLevel.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"
#include "support/LogCapture.h"

namespace {

using game::MetaStates;
using game::WorldState;

// The arena of the game's own content: the hero and the goblin raider.
class ArenaFlowTest : public arenatest::ArenaFixture {
protected:
    game::MetaPlayer* Hero() { return Find<game::MetaPlayer>(); }
    game::MetaEnemy* Enemy() { return Find<game::MetaEnemy>(); }
    bool Registered(game::WindowId id) { return level.Resolve<game::WindowsService>().Has(id); }

    // From the start point into a fight: the card's button, then the walk to the battle point.
    void StartFight() {
        ASSERT_TRUE(Until([&] { return Hero() && Hero()->Health(); }, 1));
        Battle().GoToArena();
        ASSERT_TRUE(Until([&] { return Enemy() && Enemy()->InCombat(); }, 5));
    }
};

TEST_F(ArenaFlowTest, TheArenaStartsHiddenAndTheFirstEntryMakesTheOnlyHero) {
    game::GameExtensions::CurrentWorldState = WorldState::Meta;  // as a boss scene leaves it
    StartArena();
    EXPECT_EQ(game::GameExtensions::CurrentWorldState, WorldState::Core);
    ASSERT_EQ(Battle().Fighters().size(), 1u);
    EXPECT_TRUE(Enemy()) << "the enemy is the first fighter";
    EXPECT_TRUE(Battle().Level());
    EXPECT_FALSE(sceneData->Camera->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine.Cameras().Active(), camera);

    Enter();
    EXPECT_EQ(game::GameExtensions::CurrentWorldState, WorldState::Meta);
    EXPECT_EQ(engine.Cameras().Active(), sceneData->Camera.Get());
    EXPECT_TRUE(level.Resolve<game::InputService>().IsStop);
    Frames(2);
    EXPECT_TRUE(Hero());
    // Enter() works as a switch: this second call leads back to the level, restoring its camera
    // and input, and the third opens the arena again.
    Enter();
    EXPECT_EQ(game::GameExtensions::CurrentWorldState, WorldState::Core);
    EXPECT_EQ(engine.Cameras().Active(), camera);
    EXPECT_FALSE(level.Resolve<game::InputService>().IsStop);
    Enter();
    Frames(2);
    EXPECT_EQ(Battle().Fighters().size(), 2u) << "a second entry makes no second hero";
}

TEST_F(ArenaFlowTest, TheHeroTakesUpEveryNewSetOfStats) {
    StartArena();
    Enter();
    ASSERT_TRUE(Until([&] { return Hero() && Hero()->Health(); }, 1));
    EXPECT_DOUBLE_EQ(Hero()->Stats.GetStatValue(game::StatType::Damage), 30);
    // An arena skill changes: the stats service replaces its set and the hero reads the new one.
    Saved().Skills[game::MetaSkillType::Strength].Value = 10;
    // Equipping nothing serves to make the service rebuild its stats. The saved Strength of 10
    // then counts as 10 percent: 30 becomes 33.
    Equip().Equip(nullptr);
    EXPECT_DOUBLE_EQ(Hero()->Stats.GetStatValue(game::StatType::Damage), 33);
}

TEST_F(ArenaFlowTest, AReturnFromABossSceneOpensTheArenaAtOnce) {
    StartArena();
    // An additive load without an action must leave the world state alone; only the Meta action
    // below switches to the arena.
    loader.OnAdditiveSceneLoaded().Raise(game::AdditiveActionId::None);
    EXPECT_EQ(game::GameExtensions::CurrentWorldState, WorldState::Core) << "start-up stays in the level";
    loader.OnAdditiveSceneLoaded().Raise(game::AdditiveActionId::Meta);
    EXPECT_EQ(game::GameExtensions::CurrentWorldState, WorldState::Meta);
    Frames(2);
    EXPECT_TRUE(Hero()) << "the first switch of the load makes the hero";
}

// The third win in a row and each one after it raise the level by 1, and the third loss in a row
// and each one after it lower it by 1, never below 0. Four wins lead to 2, two losses keep it
// there, the third and fourth bring 1 and 0, and the fifth changes nothing. A win clears the
// losses in a row and the other way round.
TEST_F(ArenaFlowTest, StreaksRaiseAndLowerTheEnemyStrength) {
    StartArena();
    const struct {
        char result;
        int win, lose, battles, autoLeveling;
    } steps[] = {{'W', 1, 0, 1, 0}, {'W', 2, 0, 2, 0}, {'W', 3, 0, 3, 1},
                 {'W', 4, 0, 4, 2}, {'L', 0, 1, 5, 2}, {'L', 0, 2, 6, 2},
                 {'L', 0, 3, 7, 1}, {'L', 0, 4, 8, 0}, {'L', 0, 5, 9, 0}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        // The arena is never entered here, so the fight is decided by calls alone, with no hero
        // and no walk.
        Battle().GoToArena();
        Battle().CheckState();
        if (steps[i].result == 'W')
            Battle().Win();
        else
            Battle().Lose();
        Seconds(1.5);  // a loss rebuilds behind the black screen
        EXPECT_EQ(Saved().WinCount, steps[i].win) << i;
        EXPECT_EQ(Saved().LoseCount, steps[i].lose) << i;
        EXPECT_EQ(Saved().BattleCount, steps[i].battles) << i;
        EXPECT_EQ(Saved().AutoLeveling, steps[i].autoLeveling) << i;
    }
}

// A won fight reaches the level's arena-win sub-tasks through their relay.
TEST_F(ArenaFlowTest, AWinCountsForTheLevelsArenaSubTasks) {
    auto wins = std::make_shared<game::SubTaskData>();
    wins->TaskId = game::SubTaskId::KillMetaEnemy;
    wins->Count = 2;
    // The list has to be in place before Initialize(), which sets up the sub-tasks from it.
    data.LevelSubTasks = {wins};
    auto& subTasks = level.Resolve<game::LevelSubTaskService>();
    subTasks.Initialize();
    StartArena();
    for (int i = 0; i < 2; ++i) {
        Battle().GoToArena();
        Battle().CheckState();
        Battle().Win();
        Seconds(1.5);
    }
    ASSERT_NE(subTasks.CurrentSubTask(), nullptr);
    // The task asks for 2 wins and gets 2, so it stands at its reward.
    EXPECT_EQ(subTasks.CurrentSubTask()->Value(), 2);
    EXPECT_EQ(subTasks.CurrentSubTask()->State(), game::SubtaskState::Reward);
    // Initialized by hand above, so it is also disposed by hand, while the level is still there.
    subTasks.Dispose();
}

TEST_F(ArenaFlowTest, AWonCycleEndsInTwoPortalsAndANewRound) {
    StartArena();
    std::vector<bool> portals;
    // Subscribed before the arena is entered, so that the portal of the first entry is counted as
    // well.
    auto counted = Battle().PortalCompleted().Subscribe([&](bool isEnd) { portals.push_back(isEnd); });
    Enter();
    StartFight();
    // Kept only to compare addresses later; the enemy behind it may be gone by then.
    const game::MetaEnemy* first = Enemy();
    // Far more damage than any health here, so one blow ends the fight.
    Enemy()->ApplyDamage(1e9, false);
    ASSERT_TRUE(Until([&] { return Battle().CurrentState() == MetaStates::Chest; }, 3));
    EXPECT_EQ(Saved().WinCount, 1);
    ASSERT_TRUE(Until([&] { return Registered(game::WindowId::MetaChestsPanel); }, 5))
        << "the hero walks to the chest point, where the chests are offered";
    // The test plays the player's part at the chests: it closes the panel and reports that the
    // choice is done.
    level.Resolve<game::WindowsService>().DestroyWindow(game::WindowId::MetaChestsPanel);
    Battle().ChestComplete();
    EXPECT_EQ(Battle().CurrentState(), MetaStates::End);
    ASSERT_TRUE(Until([&] { return Battle().CurrentState() == MetaStates::Start; }, 10));
    EXPECT_NE(Enemy(), first) << "a new enemy";
    // The last portal completes only after the state is back at Start, hence a wait of its own.
    // The flags read: arrival, end of the round, arrival in the next.
    ASSERT_TRUE(Until([&] { return portals.size() == 3; }, 5));
    EXPECT_EQ(portals, (std::vector<bool>{false, true, false}));
    // The hero stays and the enemy is replaced, so there are still two fighters.
    EXPECT_EQ(Battle().Fighters().size(), 2u);
}

TEST_F(ArenaFlowTest, ALossRebuildsTheArenaWithoutChests) {
    StartArena();
    Enter();
    StartFight();
    Hero()->ApplyDamage(1e9, false);
    ASSERT_TRUE(Until([&] { return Saved().LoseCount == 1; }, 3));
    // The loss is counted at once, but the state changes only with the rebuild, which the next
    // line waits for.
    EXPECT_EQ(Battle().CurrentState(), MetaStates::Battle) << "until the black screen's rebuild";
    ASSERT_TRUE(Until([&] { return Battle().CurrentState() == MetaStates::Start; }, 2));
    EXPECT_FALSE(Registered(game::WindowId::MetaChestsPanel));
    Frames(2);
    ASSERT_TRUE(Enemy());
    EXPECT_DOUBLE_EQ(Enemy()->Health()->Value(), Enemy()->Health()->MaxValue());
}

TEST_F(ArenaFlowTest, TheFirstDeathDecidesWhenBothFightersDie) {
    StartArena();
    Enter();
    StartFight();
    testsupport::LogCapture log;
    // Both die within the same frame, the hero first, so the round has to count as a loss. The
    // enemy's death must leave only the log message behind.
    Hero()->ApplyDamage(1e9, false);
    Enemy()->ApplyDamage(1e9, false);
    ASSERT_TRUE(Until([&] { return Saved().BattleCount == 1 && log.Contains("decided already"); }, 3));
    // Long enough for a second result to be counted, yet too short for the rebuild, so the state
    // checked below is still Battle.
    Seconds(0.2);
    EXPECT_EQ(Saved().LoseCount, 1);
    EXPECT_EQ(Saved().WinCount, 0);
    EXPECT_EQ(Saved().BattleCount, 1);
    EXPECT_EQ(Battle().CurrentState(), MetaStates::Battle);
}

TEST_F(ArenaFlowTest, EndingTheArenaDuringAPortalStopsIt) {
    StartArena();
    int completed = 0;
    auto counted = Battle().PortalCompleted().Subscribe([&](bool) { ++completed; });
    Enter();
    // One second falls within the first portal, so it is running but has not completed when the
    // arena is taken down.
    Seconds(1);
    // As a scene change does: the scene's objects go first, then its services.
    for (game::MetaWarrior* fighter : Battle().Fighters())
        fighter->GetGameObject().Destroy();
    Battle().Level()->GetGameObject().Destroy();
    Frames(1);
    // Counted after the objects are gone, so a drop below this number comes from ending the
    // context.
    const size_t running = engine.Routines().Count();
    container.EndContext(arena);
    // The context is already ended by the line above, and the flag records this for the fixture.
    arenaEnded = true;
    EXPECT_LT(engine.Routines().Count(), running);
    // Time enough for a portal that was still running to complete and be counted.
    Seconds(3);
    EXPECT_EQ(completed, 0);
}

TEST_F(ArenaFlowTest, HealthBarsFloatTheirNumbersAndIcons) {
    StartArena();
    Enter();
    StartFight();
    game::MetaPlayer& hero = *Hero();
    game::MetaUIHealthBar& bar = *hero.HealthBar;
    EXPECT_TRUE(bar.GetGameObject().ActiveInHierarchy()) << "shown while in combat";
    // Declaring the enemy dead stops the fight, and the pause after it lets numbers from earlier
    // hits rise and vanish, so the stack starts out empty.
    Battle().Die(*Enemy());  // no more hits land meanwhile
    Seconds(0.5);
    const auto texts = [&] {
        std::vector<std::string> out;
        // Numbers and effect icons share one stack, so the icons are left out here by type.
        for (engine::Graphic* g : bar.Floating()) {
            if (auto* t = dynamic_cast<engine::Text*>(g))
                out.push_back(t->GetText());
        }
        return out;
    };
    hero.Health()->Reduce(0.5);
    EXPECT_TRUE(bar.Floating().empty()) << "below 1 shows no number";
    hero.Health()->Reduce(1);
    hero.Health()->Plus(3);
    ASSERT_EQ(texts(), (std::vector<std::string>{"-1", "+3"}));
    // The first element sits at 0 and the second one step above it, at 0.45.
    EXPECT_FLOAT_EQ(bar.Floating()[1]->GetTransform().LocalPosition().y, 0.45f) << "stacked 0.45 apart";
    const engine::Color plus = dynamic_cast<engine::Text*>(bar.Floating()[1])->GetColor();
    EXPECT_EQ((std::vector<float>{plus.r, plus.g, plus.b}),
              (std::vector<float>{bar.PlusColor.r, bar.PlusColor.g, bar.PlusColor.b}));
    // A new effect has the value 1 and gets an icon. The second is set to 0.5 and gets none, so
    // the stack grows from two to three only.
    hero.EffectManager()->ApplyEffect(game::EquipPropertyType::Dodge, std::make_shared<game::DodgeEffect>());
    auto weak = std::make_shared<game::DodgeEffect>();
    weak->SetValue(0.5);
    hero.EffectManager()->ApplyEffect(game::EquipPropertyType::Poison, weak);
    ASSERT_EQ(bar.Floating().size(), 3u) << "an effect of value 1 floats its icon, below 1 none";
    EXPECT_EQ(dynamic_cast<engine::Image*>(bar.Floating()[2])->GetSprite()->name, "Effect_Dodge");
    // An element leaves the stack before its object is destroyed, so the stack is checked after
    // 0.35 seconds and the bar's children only after a further second.
    Seconds(0.35);
    EXPECT_TRUE(bar.Floating().empty()) << "each leaves the stack after its rise";
    hero.Health()->Reduce(2);
    EXPECT_FLOAT_EQ(bar.Floating()[0]->GetTransform().LocalPosition().y, 0) << "the stack starts over";
    Seconds(1);
    EXPECT_EQ(bar.GetGameObject().ChildCount(), 2u) << "the risen elements are gone; fill and text stay";
}

}  // namespace
