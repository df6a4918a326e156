/*
 * Plays the boss mode over a started arena, from opening bosses and spending tickets to result
 * panels, ad tickets, daily resets and the end of a fight. Most tests overwrite a saved boss
 * record, act through the service, let frames or seconds pass, and then read the record, the
 * wallet and the windows back. The record is shared saved state, so a reference to it shows what
 * the service changed. What the arena start should see has to be stored before Open; afterwards
 * another Init on the service runs that step again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "infrastructure/bootstrap/DailyResetFlags.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/IncomeTestSupport.h"
#include "meta/ArenaTestSupport.h"
#include "meta/battle/MetaGameFactory.h"
#include "meta/boss/DataMetaBoss.h"
#include "meta/boss/MetaBossBattleService.h"
#include "meta/boss/MetaBossPanels.h"
#include "meta/boss/MetaBossService.h"
#include "progression/rewards/MetaBossDataRewardChests.h"
#include "progression/rewards/RewardService.h"
#include "support/LogCapture.h"

namespace {

using game::MetaBossPersistentData;
using game::MetaBossType;
using game::WindowId;

// The bosses over the game's own records and windows, from the second story level: the first boss
// (a chest table) is open, the second (crystals) and third are not.
class Bosses : public arenatest::ArenaFixture {
protected:
    // The story progress is set before the arena starts, as the start decides from it which bosses
    // open. The daily flags are static and outlive a test, so they are cleared here and again in
    // the destructor; a leftover flag would refill tickets that a later test expects to be spent.
    Bosses() {
        game::SaveLoadService::Storage().GeneralData->CurrentLocation = game::LocationType::Story;
        game::SaveLoadService::Storage().GeneralData->CurrentLevel = game::LevelType::Location_2;
        game::DailyResetFlags::Reset();
    }
    ~Bosses() override { game::DailyResetFlags::Reset(); }

    void Open() {
        StartArena();
        Enter();
        Frames(2);
    }
    game::MetaBossService& Service() { return arena.Resolve<game::MetaBossService>(); }
    const game::DataMetaBoss& Boss(MetaBossType type) {
        return *level.Resolve<game::StaticDataService>().GetData<game::DataMetaBoss>(type);
    }
    // The result of Find is dereferenced unchecked, so the record must exist: call this after
    // Open, or after adding the record by hand as the midnight test does. It returns the stored
    // record itself, so writing through it changes the saved data.
    static MetaBossPersistentData& Entry(MetaBossType type) { return *Saved().MetaBossPersistentData.Find(type); }
    // The boss selected with that saved state.
    MetaBossPersistentData& Select(MetaBossType type, MetaBossPersistentData state) {
        // The state is written before the boss is selected, so the selection already meets it. The
        // returned reference is to the saved record and not to the argument, which lets a caller
        // read the outcome after a win or a loss.
        Entry(type) = state;
        Service().SelectBoss(Boss(type));
        return Entry(type);
    }
    // Gives null when no such window is open, which the tests use to check that a window is
    // absent.
    template <typename T>
    T* Window(WindowId id) {
        return level.Resolve<game::WindowsService>().Get<T>(id);
    }
    int64_t Crystals() { return level.Resolve<game::WalletService>().CurrentCrystal(); }
    static std::string TextOf(const engine::Handle<engine::Text>& text) {
        return text.Get() ? text->GetText() : "";
    }
    // Looks at the active flag of the button's parent and not of the button itself, since that
    // parent is what the panel switches. A missing button counts as not shown.
    static bool Shown(const engine::Button* button) {
        return button && button->GetTransform().Parent()->GetGameObject().ActiveSelf();
    }
};

TEST_F(Bosses, TheArenaStartOpensTheBossesWhoseLevelIsPassedForGood) {
    Open();
    ASSERT_EQ(Saved().MetaBossPersistentData.Count(), 3u);
    EXPECT_TRUE(Entry(MetaBossType::Spider_King).IsOpen);
    EXPECT_FALSE(Entry(MetaBossType::Kali_Temple).IsOpen);
    EXPECT_FALSE(Entry(MetaBossType::Brass_Guardian).IsOpen);
    // A copy of a locked boss's record, showing that a locked boss already has its starting
    // tickets and difficulty.
    const MetaBossPersistentData fresh = Entry(MetaBossType::Kali_Temple);
    EXPECT_EQ(fresh.TicketCount, 2);
    EXPECT_EQ(fresh.TicketCountADS, 2);
    EXPECT_EQ(fresh.Difficulty, 1);

    // Moves the story back to a level that would not open the boss and runs the opening check
    // again. The flag has to survive, so opening works one way.
    game::SaveLoadService::Storage().GeneralData->CurrentLevel = game::LevelType::Location_1;
    Service().Init();
    EXPECT_TRUE(Entry(MetaBossType::Spider_King).IsOpen) << "an open boss never locks again";
}

// The braces of a record hold the open flag, tickets, ad tickets and difficulty, in that order. A
// win at 3 pays 5 x 3 = 15 and then raises the difficulty to 4; at 51 it pays 255 and stays at 51.
// A sweep pays for the difficulty below, 5 x 2 = 10 at 3, and leaves the difficulty alone. At
// difficulty 1 there is nothing below, so the sweep neither pays nor costs a ticket. A loss costs
// no ticket either.
TEST_F(Bosses, WinsSweepsAndLossesMoveTicketsDifficultyAndRewardAsTheTableSays) {
    struct Case {
        const char* name;
        MetaBossPersistentData before;
        std::function<void(game::MetaBossService&)> act;
        MetaBossPersistentData after;
        int64_t crystals;  // Kali Temple pays 5 crystals times the difficulty
    };
    const std::vector<Case> cases = {
        {"win", {true, 2, 2, 3}, [](auto& s) { s.Win(); }, {true, 1, 2, 4}, 15},
        {"win at the top", {true, 2, 2, 51}, [](auto& s) { s.Win(); }, {true, 1, 2, 51}, 255},
        {"loss", {true, 2, 2, 3}, [](auto& s) { s.Lose(); }, {true, 2, 2, 3}, 0},
        {"sweep", {true, 2, 2, 3}, [](auto& s) { s.GetPreviousRewards(); }, {true, 1, 2, 3}, 10},
        {"sweep at difficulty 1", {true, 2, 2, 1}, [](auto& s) { s.GetPreviousRewards(); }, {true, 2, 2, 1}, 0},
        {"sweep without a ticket", {true, 0, 2, 3}, [](auto& s) { s.GetPreviousRewards(); }, {true, 0, 2, 3}, 0},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wallet starts each row at zero, so the balance read below is the payout of that row
        // alone.
        level.Resolve<game::WalletService>().SetCurrentCrystal(0);
        const MetaBossPersistentData& entry = Select(MetaBossType::Kali_Temple, c.before);
        c.act(Service());
        // A result panel opens 0.3 s after the outcome, so this wait lets it appear here and be
        // closed below, and not in the middle of the next row.
        Seconds(0.5);
        EXPECT_EQ(entry.TicketCount, c.after.TicketCount);
        EXPECT_EQ(entry.TicketCountADS, c.after.TicketCountADS);
        EXPECT_EQ(entry.Difficulty, c.after.Difficulty);
        EXPECT_EQ(Crystals(), c.crystals);
        // Which panel is open, if one is, depends on the row, so both are looked up and a null is
        // skipped.
        for (WindowId id : {WindowId::MetaBossVictoryPanel, WindowId::MetaBossDefeatPanel}) {
            if (auto* panel = Window<game::WindowBase>(id))
                panel->Close();
        }
        Frames(30);
    }
}

TEST_F(Bosses, TheVictoryPanelShowsWhatTheWinGrantedAndItsCloseOpensOneBossList) {
    Open();
    Select(MetaBossType::Kali_Temple, {true, 2, 2, 3});
    Service().Win();
    Frames(10);
    EXPECT_FALSE(Window<game::MetaBossVictoryPanel>(WindowId::MetaBossVictoryPanel)) << "it opens 0.3 s later";
    Seconds(0.3);
    auto* victory = Window<game::MetaBossVictoryPanel>(WindowId::MetaBossVictoryPanel);
    ASSERT_TRUE(victory);
    EXPECT_EQ(TextOf(victory->RewardWidget->Text), "x15") << "5 crystals at difficulty 3";

    // The list is opened by hand while the victory panel still stands. The pointer comparison
    // after the close then shows that the same list stayed and was not replaced by a new one.
    arena.Resolve<game::MetaUIManager>().CreateWindow(WindowId::MetaBossLevelPopup, game::UIContainerId::None);
    Frames(2);
    auto* list = Window<game::MetaBossLevelPopup>(WindowId::MetaBossLevelPopup);
    ASSERT_TRUE(list);
    victory->Close();
    Frames(30);
    EXPECT_EQ(Window<game::MetaBossLevelPopup>(WindowId::MetaBossLevelPopup), list) << "no second list";
    list->Close();
    Frames(30);
    EXPECT_FALSE(Window<game::WindowBase>(WindowId::MetaBossLevelPopup)) << "in the arena the list only closes";

    // The other half of the rule: no list is open now, so closing the defeat panel has to bring
    // one up.
    Service().Lose();
    Seconds(0.4);
    auto* defeat = Window<game::MetaBossDefeatPanel>(WindowId::MetaBossDefeatPanel);
    ASSERT_TRUE(defeat);
    defeat->Close();
    Frames(30);
    EXPECT_TRUE(Window<game::WindowBase>(WindowId::MetaBossLevelPopup)) << "a closed result shows the list";
}

TEST_F(Bosses, TheBossListHasACardPerBossWithItsLock) {
    Open();
    // Both values are written before the window is created, so the cards are built from them.
    // Three tickets is above the daily two and must be shown as it is, not cut to 2/2.
    Entry(MetaBossType::Spider_King).Difficulty = 4;
    Entry(MetaBossType::Spider_King).TicketCount = 3;
    arena.Resolve<game::MetaUIManager>().CreateWindow(WindowId::MetaBossLevelPopup, game::UIContainerId::None);
    Frames(2);
    auto* list = Window<game::MetaBossLevelPopup>(WindowId::MetaBossLevelPopup);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Widgets().size(), 3u);
    const game::MetaBossSelectWidget& first = *list->Widgets()[0];
    EXPECT_EQ(TextOf(first.NameText), "Spider King");
    EXPECT_EQ(TextOf(first.DifficultyText), "4");
    EXPECT_EQ(TextOf(first.TicketText), "3/2") << "ad tickets may lift it above 2";
    // BlackBox is the cover of a locked card: off for the open first boss, on for the second,
    // where it also carries the text that says what opens it.
    EXPECT_FALSE(first.BlackBox->ActiveSelf());
    const game::MetaBossSelectWidget& second = *list->Widgets()[1];
    EXPECT_TRUE(second.BlackBox->ActiveSelf());
    EXPECT_EQ(TextOf(second.BlackBoxText), "Opens after completing <color=#FFAF2F>2th</color> adventure level");
}

// A challenge needs a ticket, and a sweep needs a ticket and a difficulty above 1. The ad button
// shows when tickets are out but ad tickets remain, and the plain notice when both are out. With 0
// tickets and 1 ad ticket at difficulty 2, for example, the ad button is the one thing shown.
TEST_F(Bosses, ThePanelShowsTheButtonsTheTicketsAllow) {
    struct Case {
        MetaBossPersistentData state;
        bool challenge, sweep, ad, none;
        const char* tickets;
        const char* adText;
    };
    const std::vector<Case> cases = {
        {{true, 2, 2, 1}, true, false, false, false, "2/2", "Get tickets \n <sprite=0> (2/2)"},
        {{true, 1, 2, 2}, true, true, false, false, "1/2", "Get tickets \n <sprite=0> (2/2)"},
        {{true, 0, 1, 2}, false, false, true, false, "0/2", "Get tickets \n <sprite=0> (1/2)"},
        {{true, 0, 0, 2}, false, false, false, true, "0/2", "Get tickets \n <sprite=0> (0/2)"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets + std::string(" ") + c.adText);
        // The whole record is replaced before the panel opens, so nothing from the row before
        // shows through.
        Entry(MetaBossType::Spider_King) = c.state;
        Service().OpenLevelPanel(Boss(MetaBossType::Spider_King));
        Frames(2);
        auto* panel = Window<game::MetaBossPanel>(WindowId::MetaBossPanel);
        ASSERT_TRUE(panel);
        EXPECT_EQ(Shown(panel->ChallengeButton.Get()), c.challenge);
        EXPECT_EQ(Shown(panel->SweepButton.Get()), c.sweep);
        EXPECT_EQ(Shown(panel->TicketAdButton.Get()), c.ad);
        EXPECT_EQ(panel->NoTicketsText->GetGameObject().ActiveSelf(), c.none);
        EXPECT_EQ(TextOf(panel->TicketsText), c.tickets);
        EXPECT_EQ(panel->TicketAdButton->TextMesh()->GetText(), c.adText);
        // The panel is closed and given frames to go, so that the next row looks up a newly opened
        // one and not this one.
        panel->Close();
        Frames(30);
    }
}

TEST_F(Bosses, ThePanelsChancesAreThoseAWinAtItsDifficultyDrawsWith) {
    Open();
    Entry(MetaBossType::Spider_King).Difficulty = 10;
    Service().OpenLevelPanel(Boss(MetaBossType::Spider_King));
    Frames(2);
    auto* panel = Window<game::MetaBossPanel>(WindowId::MetaBossPanel);
    ASSERT_TRUE(panel);
    // GetReward hands back a general reward pointer; the cast holds because this boss pays from a
    // chest table. A boss that pays crystals would give null here and fail the next assertion.
    auto chests = std::dynamic_pointer_cast<game::MetaBossDataRewardChests>(Service().GetReward(Boss(MetaBossType::Spider_King)));
    ASSERT_TRUE(chests);
    const std::vector<float> chances = chests->GetCurrentChances();
    EXPECT_FLOAT_EQ(std::accumulate(chances.begin(), chances.end(), 0.0f), 100);
    // The rows are compared as exact text in the order of the reward parent's children. The odd
    // last digits come from float arithmetic, so a change in the order of the calculation or in
    // the number formatting can alter them even where the chances are equal in practice.
    std::vector<std::string> lines;
    for (size_t i = 0; i < panel->RewardParent->ChildCount(); ++i)
        lines.push_back(TextOf(panel->RewardParent->GetChild(i).GetGameObject().GetComponent<game::MetaBossRewardWidget>()->Text));
    // 70 - 10, 25 + 5 and 5 + 5 of a sum of 100, in the shortest text that reads back as the float.
    EXPECT_EQ(lines, (std::vector<std::string>{"60.000004%", "30.000002%", "10%"}));
}

TEST_F(Bosses, ARewardedAdGivesATicketOnlyWhenEarnedAndWhileAdTicketsLast) {
    Open();
    // The ads, their manager and the service are locals in this order because each later one uses
    // an earlier one and must be destroyed first. This service is built by hand around the fake
    // ads and is separate from the one the arena resolves.
    incometest::FakeRewardedAds ads;
    game::AdInterstitialManager manager(ads);
    game::MetaBossService service(level.Resolve<game::StaticDataService>(), loader, engine, arena,
                                  &arena.Resolve<game::MetaUIManager>(), &level.Resolve<game::RewardService>(),
                                  &manager, &store);
    Entry(MetaBossType::Spider_King) = {true, 0, 1, 1};
    // SelectBoss is not called here: after this call the service gives its tickets to Spider King,
    // as the counts below show.
    service.ApplyBossData();
    int updates = 0;
    auto sub = service.Updated().Subscribe([&] { ++updates; });
    // This only asks for the ad. The record changes when the ad finishes, and only if it was
    // earned.
    service.GetTickets();
    ASSERT_EQ(ads.placements, std::vector<std::string>{"meta_boss_ticket"});
    ads.Finish(false);
    EXPECT_EQ(Entry(MetaBossType::Spider_King).TicketCount, 0) << "a skipped ad gives nothing";
    // The second request still gets an ad, which shows that the skipped one did not use up the
    // single ad ticket.
    service.GetTickets();
    ads.Finish(true);
    EXPECT_EQ(Entry(MetaBossType::Spider_King).TicketCount, 1);
    EXPECT_EQ(Entry(MetaBossType::Spider_King).TicketCountADS, 0);
    // One update for two finished ads: the skipped ad reports no change.
    EXPECT_EQ(updates, 1);
    service.GetTickets();
    EXPECT_EQ(ads.placements.size(), 2u) << "no ad once today's ad tickets are used";
}

TEST_F(Bosses, EachMidnightFlagResetsTheTicketsAtOneArenaStartAndNeverTheDifficulty) {
    // Two flags stand for two midnights passed without an arena start. Each start uses up one, so
    // Open takes the first and the Init below takes the second.
    game::DailyResetFlags::AddFlags();
    game::DailyResetFlags::AddFlags();
    // Added before the arena starts, so the start finds a played record. Difficulty 7 survives,
    // which shows that the start keeps existing progress and refills the tickets only.
    Saved().MetaBossPersistentData.TryAdd(MetaBossType::Spider_King, {true, 0, 0, 7});
    Open();
    EXPECT_EQ(Entry(MetaBossType::Spider_King).TicketCount, 2);
    EXPECT_EQ(Entry(MetaBossType::Spider_King).TicketCountADS, 2);
    EXPECT_EQ(Entry(MetaBossType::Spider_King).Difficulty, 7);
    EXPECT_TRUE(game::DailyResetFlags::Contains(game::DailyResetType::MetaBossTickets)) << "one entry is left";
    // Emptied again so that a refill by the next Init can be seen; without this the count would
    // read 2 either way.
    Entry(MetaBossType::Spider_King).TicketCount = 0;
    Service().Init();
    EXPECT_EQ(Entry(MetaBossType::Spider_King).TicketCount, 2);
    EXPECT_FALSE(game::DailyResetFlags::Contains(game::DailyResetType::MetaBossTickets));
    Entry(MetaBossType::Spider_King).TicketCount = 0;
    Service().Init();
    EXPECT_EQ(Entry(MetaBossType::Spider_King).TicketCount, 0) << "no flag, no reset";
}

TEST_F(Bosses, AChallengeNeedsAnOpenBossAndATicket) {
    Open();
    testsupport::LogCapture log;
    // The two refusals are tested apart: first a locked boss that has tickets, then an open boss
    // with none. The second has two ad tickets, which do not count until an ad has turned them
    // into tickets.
    Select(MetaBossType::Kali_Temple, {false, 2, 2, 1});
    Service().LoadScene();
    EXPECT_TRUE(log.Contains("the boss is locked or out of tickets"));
    // Without clearing, the second check would find the message of the first refusal and pass
    // whatever LoadScene did.
    log.Clear();
    Select(MetaBossType::Spider_King, {true, 0, 2, 1});
    Service().LoadScene();
    EXPECT_TRUE(log.Contains("the boss is locked or out of tickets"));
}

TEST_F(Bosses, TheFirstOutcomeOfABossFightDecidesAndEndsItsAbilities) {
    Open();
    Select(MetaBossType::Kali_Temple, {true, 2, 2, 3});
    // A fight service keeps its first outcome for good, so the loss and the win below each need a
    // service of their own. Both share the arena's boss service and therefore the same saved
    // record.
    game::MetaBossBattleService fight(Service(), arena.Resolve<game::MetaUIManager>(),
                                      arena.Resolve<game::MetaGameFactory>(), *sceneData, routines, arena);
    game::MetaEnemy& hero = AddFighter("HeroStandIn", {297, 0, -5}, StatsOf(100, 10, 10));
    game::MetaEnemy& boss = AddFighter("BossStandIn", {300, 0, 2.5f}, StatsOf(100, 10, 10));
    Frames(2);
    for (game::MetaWarrior* fighter : {static_cast<game::MetaWarrior*>(&hero), static_cast<game::MetaWarrior*>(&boss)}) {
        // The fighters are put in combat first, so that the later checks can tell an outcome that
        // ends the combat from one that leaves it running.
        fighter->SetInCombat(true);
        fight.AddWarrior(*fighter);
    }

    // The win comes second and has to be ignored. If it counted, the record would read one ticket
    // and difficulty 4.
    fight.Lose();
    fight.Win();
    Seconds(0.5);
    EXPECT_EQ(Entry(MetaBossType::Kali_Temple).TicketCount, 2) << "the loss came first";
    EXPECT_EQ(Entry(MetaBossType::Kali_Temple).Difficulty, 3);
    EXPECT_TRUE(boss.InCombat()) << "a loss leaves the boss in combat";
    EXPECT_TRUE(Window<game::WindowBase>(WindowId::MetaBossDefeatPanel));
    EXPECT_FALSE(Window<game::WindowBase>(WindowId::MetaBossVictoryPanel));
    EXPECT_FALSE(Window<game::WindowBase>(WindowId::MetaAbilitiesPanel));
    // Closing the defeat panel may open the boss list, so that is closed too and the second fight
    // starts with neither window in the way.
    Window<game::WindowBase>(WindowId::MetaBossDefeatPanel)->Close();
    Frames(30);
    if (auto* list = Window<game::WindowBase>(WindowId::MetaBossLevelPopup))
        list->Close();
    Frames(30);

    game::MetaBossBattleService next(Service(), arena.Resolve<game::MetaUIManager>(),
                                     arena.Resolve<game::MetaGameFactory>(), *sceneData, routines, arena);
    next.AddWarrior(hero);
    next.AddWarrior(boss);
    // Opened by hand so that there is a panel for the win to close; otherwise its absence at the
    // end would show nothing.
    arena.Resolve<game::MetaUIManager>().CreateWindow(WindowId::MetaAbilitiesPanel, game::UIContainerId::None);
    // The repeated win must change nothing. Tickets go from 2 to 1 and the difficulty from 3 to 4
    // once, where two counted wins would give 0 and 5.
    next.Win();
    next.Win();
    Seconds(0.5);
    EXPECT_EQ(Entry(MetaBossType::Kali_Temple).TicketCount, 1) << "one win, one ticket";
    EXPECT_EQ(Entry(MetaBossType::Kali_Temple).Difficulty, 4);
    EXPECT_FALSE(hero.InCombat());
    EXPECT_FALSE(boss.InCombat());
    EXPECT_TRUE(Window<game::WindowBase>(WindowId::MetaBossVictoryPanel));
    EXPECT_FALSE(Window<game::WindowBase>(WindowId::MetaAbilitiesPanel));
}

}  // namespace
