/*
 * Checks the sub-task strip with its under panel and fill line, then the state entered on a win.
 * The panel tests list the level's sub-tasks and any saved states first, call Start(), and let
 * Hud() build the real element from them. After that they change the current sub-task and read
 * back what the same panel shows. The fill test calls the static formula with plain numbers and
 * needs no fixture, while the win test builds its own scene loader and watches the order of
 * scoring and queueing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/scenes/ISceneLoadGate.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/scenes/SceneLoaderSettings.h"
#include "infrastructure/states/GameWinState.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/subtasks/SubTask.h"
#include "progression/ui/SubTaskUnderPanel.h"
#include "progression/ui/SubTasksPanel.h"

namespace {

using game::SubTaskId;

class PanelsTest : public progressiontest::ProgressionFixture {
protected:
    // Needs Start() first. The two frames let the new element set itself up before a test reads
    // its widgets.
    game::SubTasksPanel& Hud() {
        engine::RectTransform* element = Ui().CreateHUDElement(game::HUDElementId::Tasks, game::UIContainerId::HUD);
        EXPECT_NE(element, nullptr);
        Frames(2);
        return *element->GetGameObject().GetComponent<game::SubTasksPanel>();
    }
    // Which icons show, and of those which are marked done.
    static std::pair<std::vector<int>, std::vector<int>> Icons(const game::SubTasksPanel& panel) {
        std::vector<int> shown, done;
        for (size_t i = 0; i < panel.Widgets().size(); ++i) {
            const game::SubTaskWidget* widget = panel.Widgets()[i].Get();
            // Hidden icons are skipped before the done check, so the second list is always part of
            // the first.
            if (!widget->GetGameObject().ActiveSelf())
                continue;
            shown.push_back(static_cast<int>(i));
            if (widget->Done())
                done.push_back(static_cast<int>(i));
        }
        return {shown, done};
    }
    // Half-open: Range(3, 12) gives 3 to 11, nine indices.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i)
            out.push_back(i);
        return out;
    }
    // Which face of the under panel shows: "progress", "claim", "hint" or "none".
    static std::string Face(const game::SubTasksPanel& panel) {
        const game::SubTaskUnderPanel& under = *panel.UnderPanel;
        // The claim face is tested first, so it wins should both panels be active; the hint counts
        // just when neither is.
        if (under.CompletePanel->GetGameObject().ActiveSelf())
            return "claim";
        if (under.ProgressPanel->GetGameObject().ActiveSelf())
            return "progress";
        return under.NewWorkshopHint->ActiveSelf() ? "hint" : "none";
    }
};

// Nine icons at most; past the first three the current one stays third from the left.
TEST_F(PanelsTest, TheStripShowsAWindowOfNineAroundTheCurrentSubTask) {
    for (int i = 0; i < 12; ++i)
        data.LevelSubTasks.push_back(Task(SubTaskId::ServiceCustomer, 1));
    struct Case {
        int current;
        std::vector<int> shown;
    };
    // With 12 sub-tasks the window starts two before the current one, held between 0 and 12 - 9 =
    // 3. Index 5 gives 3, while index 11 would give 9 and is held at 3.
    const Case cases[] = {{0, Range(0, 9)}, {1, Range(0, 9)}, {2, Range(0, 9)}, {5, Range(3, 12)}, {11, Range(3, 12)}};
    auto& saved = game::SaveLoadService::Storage().TaskData.SubTaskPersistentDatas;
    for (const Case& c : cases) {
        EXPECT_EQ(game::SubTasksPanel::FirstVisible(c.current, 12), c.shown.front()) << c.current;
    }
    saved.resize(12);
    // Saved before the start, five finished sub-tasks make index 5 current. Icons 0 to 2 are done
    // as well but fall outside the window, so just 3 and 4 appear as done.
    for (int i = 0; i < 5; ++i)
        saved[static_cast<size_t>(i)].State = game::SubtaskState::Complete;
    Start();
    const auto [shown, done] = Icons(Hud());
    EXPECT_EQ(shown, Range(3, 12));
    EXPECT_EQ(done, Range(3, 5));
}

TEST_F(PanelsTest, TheUnderPanelFollowsTheCurrentSubTaskThroughItsStates) {
    data.LevelSubTasks = {Task(SubTaskId::ServiceCustomer, 2, Crystals(5)), Task(SubTaskId::ChangeForge, 1)};
    Start();
    game::SubTasksPanel& panel = Hud();
    EXPECT_EQ(Face(panel), "progress");
    EXPECT_EQ(panel.UnderPanel->ProgressPanel->CountText->GetText(), "0 / 2");
    SubTasks().CurrentSubTask()->SetValue(1);
    EXPECT_EQ(panel.UnderPanel->ProgressPanel->CountText->GetText(), "1 / 2");
    // Reaching the target claims nothing yet: the reward is paid when the button is clicked, after
    // which the next sub-task becomes current.
    SubTasks().CurrentSubTask()->SetValue(2);
    EXPECT_EQ(Face(panel), "claim") << "reaching the target offers the claim";
    EXPECT_EQ(panel.UnderPanel->CompletePanel->RewardCountText->GetText(), "5 <sprite=1>");
    Frames(2);
    panel.UnderPanel->CompletePanel->RewardButton->Click();
    Seconds(0.5);
    EXPECT_EQ(Wallet().CurrentCrystal(), 5);
    EXPECT_EQ(Face(panel), "hint") << "the closing sub-task shows its hint only";
    EXPECT_EQ(Icons(panel).second, std::vector<int>{0});
}

TEST_F(PanelsTest, AOneIconStripFillsByValueAndWithEverySubTaskClaimedAllIconsAreDone) {
    data.LevelSubTasks = {Task(SubTaskId::ServiceCustomer, 4)};
    Start();
    game::SubTasksPanel& panel = Hud();
    SubTasks().CurrentSubTask()->SetValue(1);
    // With a single icon there is no line between icons to measure, so the fill is the value over
    // the target, 1 / 4.
    EXPECT_FLOAT_EQ(panel.Fill->FillAmount(), 0.25f);
    SubTasks().CurrentSubTask()->SetValue(4);
    // Claiming the last sub-task leaves no current one, so the under panel shows no face at all.
    SubTasks().CompleteSubTask();
    EXPECT_EQ(Icons(panel).second, std::vector<int>{0});
    EXPECT_FLOAT_EQ(panel.Fill->FillAmount(), 1.0f);
    EXPECT_EQ(Face(panel), "none");
}

TEST(SubTasksPanelFill, TheLineRunsFromTheIconsBeforeTheCurrentOneToItsShare) {
    struct Case {
        int current, first, value, target;
        // Position counts from the first visible icon, so 5 with first 3 behaves like 2 with first
        // 0. The expected lengths follow the share of the target: 160 × 1.25 = 200 for 1 of 4, and
        // 160 × 2 = 320 for 2 of 2.
        float fill;
    };
    // The anchor at 0, the icons 50 and 160 along, the line 1000 wide: b 160, c 110.
    for (const Case& c : {Case{1, 0, 0, 4, 0.0f}, Case{2, 0, 1, 4, 200.0f / 1100}, Case{5, 3, 2, 2, 320.0f / 1100}})
        EXPECT_FLOAT_EQ(game::SubTasksPanel::FillAmount({0, 0}, {50, 0}, {160, 0}, 1000, c.current, c.first,
                                                        c.value, c.target),
                        c.fill)
            << c.current;
}

// Reports everything ready and no consent form on screen, so the gate gives the loader no reason
// to wait.
struct OpenGate : game::ISceneLoadGate {
    bool KitInitialized() const override { return true; }
    bool MediationReady() const override { return true; }
    bool ConsentFinished() const override { return true; }
    bool ConsentFormShown() const override { return false; }
};

// A won level raises its league score once, then queues its chests.
TEST_F(PanelsTest, AWinRaisesItsLeagueScoreOnceThenQueuesItsChests) {
    Start();
    engine::SceneManager scenes{engine, container};
    OpenGate gate;
    game::SceneLoaderSettings settings;
    game::SceneLoader loader{engine, scenes, gate, settings};
    for (const game::GameEventType event : {game::GameEventType::None, game::GameEventType::Castle}) {
        // Both rounds share the saved record, so chests queued in the first must go before the
        // second is counted.
        game::SaveLoadService::Storage().GeneralData->ItemsReward.clear();
        game::DataScene scene;
        scene.EventType = event;
        scene.DataItemsRewards = {Chest(game::ChestType::Small_Box, 1, {Row(100, {game::ItemType::Cowboy_Hat})}),
                                  Chest(game::ChestType::Big_Box, 1, {Row(100, {game::ItemType::Citizen_Hat})})};
        game::GameWinState win(save, scene, loader, &Chests());
        std::vector<std::pair<SubTaskId, double>> scores;
        // A starting value the queue cannot produce here: reading 0 later proves the handler ran,
        // and ran before any chest was queued.
        size_t queuedAtScore = 99;
        auto token = game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe([&](SubTaskId kind, double score) {
            scores.emplace_back(kind, score);
            queuedAtScore = game::SaveLoadService::Storage().GeneralData->ItemsReward.size();
        });
        win.Enter();
        const bool eventLevel = event != game::GameEventType::None;
        // Comparing the whole list also proves there was a single score: 1000 for a main level,
        // 5000 for an event level.
        EXPECT_EQ(scores, (std::vector<std::pair<SubTaskId, double>>{
                              {eventLevel ? SubTaskId::CompleteEvent : SubTaskId::CompleteCore, eventLevel ? 5000 : 1000}}));
        EXPECT_EQ(queuedAtScore, 0u);
        const auto& queue = game::SaveLoadService::Storage().GeneralData->ItemsReward;
        ASSERT_EQ(queue.size(), 2u);
        // The big chest was listed second but comes out first, so the queue does not simply follow
        // the scene's order.
        EXPECT_EQ(queue[0].ChestType(), game::ChestType::Big_Box);
        // These frames run while win and scene still exist, before the end of the round destroys
        // them.
        Frames(2);
    }
}

}  // namespace
