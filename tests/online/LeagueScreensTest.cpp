/*
 * Opens the league and profile windows by path under a canvas, calls their handlers, and reads
 * back labels, button states, sprites and saved data. Each test begins with StartScreens, which
 * fixes the date, starts the level and backend, and fills the context that supplies the windows
 * with services. League and profile state is normally written before a window opens, and a few
 * frames run afterwards so that the checks see a settled window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "infrastructure/save/records/ProfileItemLimits.h"
#include "infrastructure/enums/TutorialType.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "online/LeagueFixture.h"
#include "online/leaderboard/screens/LeaderboardPanel.h"
#include "online/leaderboard/screens/LeaderboardPlacePanel.h"
#include "online/leaderboard/screens/LeaderboardPlayerInfoPanel.h"
#include "online/leaderboard/screens/LeaderboardTasksPanel.h"
#include "online/profile/ProfileIconPanel.h"
#include "online/profile/ProfileNamePanel.h"
#include "online/profile/ProfileService.h"
#include "online/profile/ProfileWidget.h"
#include "progression/guides/GuideService.h"

namespace {

using game::ButtonStateType;
using game::ItemType;
using game::LeaderboardEntry;
using game::SubtaskState;

std::string TextOf(const engine::Handle<engine::Text>& handle) {
    const engine::Text* text = handle.Get();
    return text ? text->GetText() : std::string("<none>");
}

// A league scene at the fourth level on Thursday 5 June 2025, with the screens' services in an
// arena context over the level, and a canvas for the windows.
class LeagueScreens : public leaguetest::LeaderboardServiceTest {
protected:
    void StartScreens() {
        // The clock is set before StartAt so that the services already start on this date. Monday
        // is 2 June, so Thursday the 5th is day 3 when counting from 0.
        wallClock->Set(engine::WallTime(std::chrono::sys_days(std::chrono::year(2025) / 6 / 5)) + std::chrono::hours(10));
        // Replaces the fake's default reply for every function name, and does so before StartAt so
        // that calls made during startup get a division too.
        backend.functions.answer = [](std::string_view, const engine::Json&) {
            return engine::FromResult(engine::Json{{"divisionId", 1}});
        };
        StartAt(4);
        // firebase exists only after StartAt, so the profile service can't be created earlier.
        profile = std::make_unique<game::ProfileService>(firebase.get());
        profile->Initialize();
        // Both instances stay owned by the fixture's pointers, which is why the destructor ends
        // the context first.
        meta.Bind<game::LeaderboardService>().FromInstance(*service);
        meta.Bind<game::ProfileService>().FromInstance(*profile);
        meta.Bind<game::MetaCharacterStatsService>();
        meta.Bind<game::MetaCharacterEquipService>()
            .Construct<engine::Optional<game::MetaUIManager>, game::StaticDataService, game::MetaCharacterStatsService>();
        meta.Start();
        engine::GameObject& root = engine.CreateObject<engine::RectTransform>("Canvas");
        root.AddComponent<engine::Canvas>();
        canvas = engine::Handle<engine::GameObject>(&root);
    }
    // Runs before the base destructor resets the leaderboard service, so the context is gone
    // before either bound service is.
    ~LeagueScreens() override {
        container.EndContext(meta);  // before the services it holds
        profile.reset();
    }

    // Builds the window with services from meta and gives it two frames to settle. The checks are
    // EXPECT because ASSERT macros need a function that returns void. The returned reference is
    // good only until the window's object is destroyed.
    template <typename T>
    T& Open(const std::string& path) {
        engine::GameObject* made = instantiator.Instantiate(path, meta, canvas.Get());
        EXPECT_NE(made, nullptr) << path;
        Frames(2);
        T* window = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(window, nullptr) << path;
        return *window;
    }
    // The templates tell the states apart by the label's colour and whether the button can be pressed.
    static ButtonStateType StateOf(const engine::Handle<game::ButtonStateSwitcher>& switcher) {
        const game::ButtonStateSwitcher* s = switcher.Get();
        const engine::Button* button = s ? s->Button.Get() : nullptr;
        if (!button)
            return ButtonStateType::None;
        // Both the colour and the pressable flag must fit, and the first such entry wins. An entry
        // without a label is passed over, and None is the answer when nothing fits or there is no
        // button.
        for (const auto& [state, look] : s->PropertiesDictionary()) {
            const engine::Text* label = look.TextMeshes.empty() ? nullptr : look.TextMeshes[0].Get();
            if (label && label->GetColor() == look.Color && look.IsActive == button->Interactable())
                return state;
        }
        return ButtonStateType::None;
    }
    // The id goes into both halves of the entry, the ranking record and the user record, so the
    // two agree.
    static LeaderboardEntry Row(const std::string& id, const std::string& name, double score) {
        LeaderboardEntry row;
        row.Leaderboard.userId = id;
        row.Leaderboard.score = score;
        row.User.id = id;
        row.User.name = name;
        return row;
    }
    // Scores fall by one per bot, so there are no ties and the rows are already in rank order:
    // Division(50, 10000) runs from bot0 with 10000 to bot49 with 9951. The list replaces the one
    // held before.
    void Division(int bots, double score) {
        std::vector<LeaderboardEntry> rows;
        for (int i = 0; i < bots; ++i)
            rows.push_back(Row("bot" + std::to_string(i), "Bot" + std::to_string(i), score - i));
        firebase->LeaderboardService().SetAllPlayers(rows);
    }

    // Created empty together with the fixture; StartScreens adds the bindings and starts it once
    // the services exist.
    engine::Context& meta = container.CreateContext("Meta", &level);
    std::unique_ptr<game::ProfileService> profile;
    engine::Handle<engine::GameObject> canvas;
};

// Follows the tasks tab through opening, claiming a reward and changing the day. The stored tasks
// read as day, index in that day's table, progress and state.
TEST_F(LeagueScreens, TheTasksTabOnThursday) {
    StartScreens();
    ASSERT_EQ(service->CurrentDay(), 3);
    // Monday: crafting in Reward, customers counting, sub-tasks claimed; Thursday's crafting.
    Stored({{0, 0, 5, SubtaskState::Reward},
            {0, 1, 4, SubtaskState::Progress},
            {0, 2, 2, SubtaskState::Complete},
            {3, 0, 1, SubtaskState::Progress}});
    // Half of the weekly target of 3000, which the bar check further down relies on.
    Record().score = 1500;
    auto& window = Open<game::LeaderboardPanel>("UI/Windows/LeaderboardPanel");
    auto* tab = window.GetGameObject().GetComponentInChildren<game::LeaderboardTasksPanel>();
    ASSERT_NE(tab, nullptr);

    EXPECT_EQ(tab->SelectedDay(), 0) << "the window opens on Monday";
    // Stop marks the selected day, Active the other days up to today, and Inactive the days still
    // to come. With today at index 3, indexes 4 to 6 are Inactive.
    const ButtonStateType days[] = {ButtonStateType::Stop,     ButtonStateType::Active,   ButtonStateType::Active,
                                    ButtonStateType::Active,   ButtonStateType::Inactive, ButtonStateType::Inactive,
                                    ButtonStateType::Inactive};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Labels count from one, so index 0 reads "1 Day".
        EXPECT_EQ(TextOf(tab->_dayButtons[i].Get()->_textMesh), std::to_string(i + 1) + " Day");
        EXPECT_EQ(StateOf(tab->_dayButtons[i].Get()->_buttonStateSwitcher), days[i]);
    }
    // The arrow is looked for only after half a second of running time.
    Seconds(0.5);
    EXPECT_NE(tab->_dayButtons[0].Get()->_buyInfo.Get()->ArrowObject(), nullptr) << "Monday has a task to claim";
    // Thursday's only stored task is in Progress, so there is nothing to claim and no arrow.
    EXPECT_EQ(tab->_dayButtons[3].Get()->_buyInfo.Get()->ArrowObject(), nullptr);

    // What Monday's three rows should show. The text is stored progress over the table's goal, so
    // 4 customers of 10 read "4/10". Only Reward makes the claim button active, and only Complete
    // puts the cover over the row.
    const struct {
        const char* count;
        ButtonStateType claim;
        bool cover;
    } rows[] = {{"5/5", ButtonStateType::Active, false},
                {"4/10", ButtonStateType::Inactive, false},
                {"2/2", ButtonStateType::Inactive, true}};
    // Fatal on a mismatch, since the loop and the claims below index these rows.
    ASSERT_EQ(tab->Widgets().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const game::LeaderboardTasksRewardWidget* row = tab->Widgets()[i].Get();
        EXPECT_EQ(TextOf(row->_count), rows[i].count);
        EXPECT_EQ(StateOf(row->_switcher), rows[i].claim);
        EXPECT_EQ(row->_blackScreen.Get()->ActiveSelf(), rows[i].cover);
    }

    // Taken before the claim, so the check needs only a rise and doesn't depend on the size of the
    // reward.
    const double crystals = General().Crystal;
    tab->Widgets()[0].Get()->GetRewards();
    EXPECT_EQ(Record().tasksInfo[0].state, SubtaskState::Complete);
    EXPECT_GT(General().Crystal, crystals);
    EXPECT_TRUE(tab->Widgets()[0].Get()->_blackScreen.Get()->ActiveSelf());
    // A claimed row keeps its full count; only its state and cover change.
    EXPECT_EQ(TextOf(tab->Widgets()[0].Get()->_count), "5/5");
    tab->Widgets()[1].Get()->GetRewards();  // not in Reward: nothing is paid or marked
    EXPECT_EQ(Record().tasksInfo[1].state, SubtaskState::Progress);

    const game::LeaderboardScoreTargetWidget* target = tab->_scoreTargetWidget.Get();
    // The expected text goes through ConvertMoney as well, so the check holds whatever format that
    // gives. The fill is 1500 / 3000 = 0.5.
    EXPECT_EQ(TextOf(target->_score), game::WalletService::ConvertMoney(1500) + " / " + game::WalletService::ConvertMoney(3000));
    EXPECT_FLOAT_EQ(target->_barFill.Get()->FillAmount(), 0.5f);

    // Selects Thursday: Monday falls back from Stop to Active and Thursday takes Stop. One task is
    // stored for day 3, so one row replaces Monday's three.
    tab->CreateWidgets(3);
    EXPECT_EQ(StateOf(tab->_dayButtons[0].Get()->_buttonStateSwitcher), ButtonStateType::Active);
    EXPECT_EQ(StateOf(tab->_dayButtons[3].Get()->_buttonStateSwitcher), ButtonStateType::Stop);
    ASSERT_EQ(tab->Widgets().size(), 1u);
    EXPECT_EQ(TextOf(tab->Widgets()[0].Get()->_count), "1/5");
}

TEST_F(LeagueScreens, TheWeeklyTargetPulsesOnlyWhileItCanBeClaimed) {
    StartScreens();
    // State 0 shows the card without a pulse, 1 shows it pulsing, and 2 hides the card and shows
    // the mark instead. The button can be pressed in state 1 alone.
    const struct {
        int state;
        bool pulse, card, mark;
    } cases[] = {{0, false, true, false}, {1, true, true, false}, {2, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Written before Open, so each case is read by a newly built window.
        Record().scoreRewardState = c.state;
        auto& window = Open<game::LeaderboardPanel>("UI/Windows/LeaderboardPanel");
        auto* target = window.GetGameObject().GetComponentInChildren<game::LeaderboardScoreTargetWidget>();
        EXPECT_EQ(target->Pulsing(), c.pulse);
        EXPECT_EQ(target->_widget.Get()->GetGameObject().ActiveSelf(), c.card);
        EXPECT_EQ(target->_icon.Get()->ActiveSelf(), c.mark);
        EXPECT_EQ(target->_widget.Get()->Button.Get()->Interactable(), c.state == 1);
        // Destruction finishes in a later frame, so one is run to keep the windows of successive
        // cases from overlapping.
        engine.Destroy(window.GetGameObject());
        Frames(1);
    }
}

// Checks that markup in a player's name is shown literally, and that icon, font size and rewards
// follow the place.
TEST_F(LeagueScreens, TheRankingRowsShowNamesAsWrittenAndThePlaceIcons) {
    StartScreens();
    Division(50, 10000);
    // The list is copied, edited and set again, so the markup name reaches the window by the same
    // route as the other rows.
    std::vector<LeaderboardEntry> rows = *firebase->LeaderboardService().AllPlayers();
    rows[0].User.name = "<b>Boss</b>";
    firebase->LeaderboardService().SetAllPlayers(rows);
    Record().score = 1;  // below every bot: place 51

    auto& window = Open<game::LeaderboardPanel>("UI/Windows/LeaderboardPanel");
    // The window opens on the tasks tab; this switches to the ranking, which gets two frames to
    // build its rows.
    window.PlacePanel();
    Frames(2);
    auto* ranking = window.GetGameObject().GetComponentInChildren<game::LeaderboardPlacePanel>();
    ASSERT_NE(ranking, nullptr);
    // The bots alone fill the list; the player's own place is checked in a separate row below.
    ASSERT_EQ(ranking->Widgets().size(), 50u);
    const engine::Text* first = ranking->Widgets()[0].Get()->_name.Get();
    EXPECT_EQ(first->GetText(), "<b>Boss</b>");
    // With rich text off, the tags are part of the visible text instead of being applied as bold.
    EXPECT_FALSE(first->RichText());
    EXPECT_EQ(first->VisibleText(), "<b>Boss</b>");

    // Places 3 and 4 lie on either side of the change: up to 3 the number is large and the icon
    // opaque, from 4 the number is smaller and the icon fully transparent. Place 11 shows that
    // lower rows keep that look and still carry two rewards.
    const struct {
        int place;
        float fontSize;
        float alpha;
        size_t rewards;
    } places[] = {{1, 65, 1, 2}, {3, 65, 1, 2}, {4, 58, 0, 2}, {11, 58, 0, 2}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.place);
        // Rows are in rank order, so place p sits at index p - 1.
        const game::LeaderboardProfileInfo* row = ranking->Widgets()[static_cast<size_t>(p.place - 1)].Get();
        EXPECT_EQ(TextOf(row->_rank), std::to_string(p.place));
        EXPECT_EQ(row->_rank.Get()->FontSize(), p.fontSize);
        EXPECT_EQ(row->_rankIcon.Get()->GetColor().a, p.alpha);
        EXPECT_EQ(row->_rewardsContent.Get()->ChildCount(), p.rewards);
    }
    EXPECT_EQ(ranking->Widgets()[2].Get()->_rankIcon.Get()->GetSprite(), store.FindSprite("Place_3"));

    const game::LeaderboardProfileInfo* own = ranking->_playerProfileInfo.Get();
    // All 50 bots score at least 9951 against the player's 1, which gives place 50 + 1.
    EXPECT_EQ(own->Place(), 51);
    EXPECT_EQ(own->_rewardsContent.Get()->ChildCount(), 0u) << "no band holds place 51";
    EXPECT_EQ(own->_rank.Get()->FontSize(), 58);
}

// The window has to show another player from the entry given to Init, including values that no
// regular item could have.
TEST_F(LeagueScreens, AnotherPlayersWindowIsBuiltFromItsSnapshotAlone) {
    StartScreens();
    const int hat = static_cast<int>(ItemType::Cowboy_Hat);
    const int hammer = static_cast<int>(ItemType::Hephaestus_Hammer);
    // Snapshot entries read type, level, rarity, and {} is an empty slot. The last two numbers are
    // how many wardrobe and equipment items the window should build. A null profit text means that
    // the text isn't checked for that case.
    const struct {
        const char* what;
        std::vector<game::UserItemsData> items;
        std::vector<game::UserItemsData> meta;
        const char* allProfit;
        size_t wardrobe, equipment;
    } cases[] = {
        {"nothing worn", {{}, {}, {}}, {{}, {}, {}}, "No Effect", 0, 0},
        {"a hat and a hammer", {{hat, 1, 0}, {}, {hammer, 1, 0}}, {{}, {}, {}}, "+40% profit", 2, 0},
        // An unknown type and a rarity that is none count as empty slots; a huge level is cut.
        {"a hostile snapshot", {{999999, 5, 0}, {hat, 2000000000, 0}, {hammer, 1, 77}},
         {{static_cast<int>(game::EquipmentType::Sword), 2000000000, 0}, {48, 1, -3}, {777777, 1, 0}}, nullptr, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeaderboardEntry row = Row("bot", "<color=red>Red</color>", 5);
        row.User.itemsData = c.items;
        row.User.metaItemsData = c.meta;
        auto& window = Open<game::LeaderboardPlayerInfoPanel>("UI/Windows/LeaderboardPlayerInfoPanel");
        // The player isn't part of the context, so the entry is handed over after the window has
        // been built.
        window.Init(row);
        Frames(1);
        if (c.allProfit) {
            EXPECT_EQ(TextOf(window._boostsInfo.Get()->AllProfit), c.allProfit);
        }
        EXPECT_EQ(window.Items().size(), c.wardrobe);
        EXPECT_EQ(window.Equips().size(), c.equipment);
        // The hostile hat and sword come in at level 2000000000, so these bounds show that levels
        // are cut and not just copied.
        for (const auto& item : window.Items())
            EXPECT_LE(item->Level(), game::kMaxProfileItemLevel);
        for (const auto& item : window.Equips())
            EXPECT_LE(item->Level(), game::kMaxProfileItemLevel);
        const engine::Text* name = window._profileWidget.Get()->_name.Get();
        EXPECT_EQ(name->GetText(), "<color=red>Red</color>");
        EXPECT_FALSE(name->RichText());
        // A preview is expected in every case, even when nothing is worn.
        EXPECT_NE(window.PreviewObject(), nullptr);
        engine.Destroy(window.GetGameObject());
        Frames(1);
    }
}

TEST_F(LeagueScreens, TheBattleTabStaysLockedUntilItsGuideStepAndTheTabsSwapThePreview) {
    StartScreens();
    // Set before the window opens, so that its battle tab is built with guide locks in force.
    game::GameBootstrap::EnableTutorial = true;
    auto& locked = Open<game::LeaderboardPlayerInfoPanel>("UI/Windows/LeaderboardPlayerInfoPanel");
    locked.Init(Row("bot", "Bot", 5));
    EXPECT_EQ(StateOf(locked._placeStateSwitcher), ButtonStateType::Stop);
    // A handle is kept because it reads null once its object is gone; a raw pointer couldn't show
    // that.
    const engine::Handle<engine::GameObject> lockedPreview(locked.PreviewObject());
    ASSERT_NE(lockedPreview.Get(), nullptr);
    engine.Destroy(locked.GetGameObject());
    Frames(2);
    EXPECT_EQ(lockedPreview.Get(), nullptr) << "the preview goes with its window";

    // The step is completed between two windows, so the second one is expected to open with the
    // tab already unlocked.
    game::GuideService::CompleteStep(game::TutorialType::ShowMetaBattleButton);
    auto& window = Open<game::LeaderboardPlayerInfoPanel>("UI/Windows/LeaderboardPlayerInfoPanel");
    window.Init(Row("bot", "Bot", 5));
    Frames(1);
    EXPECT_EQ(StateOf(window._placeStateSwitcher), ButtonStateType::Active);
    // Kept only to compare addresses; the object behind it may be gone after the tab changes.
    const engine::GameObject* outfit = window.PreviewObject();
    window.BattlePanel();
    Frames(1);
    const engine::GameObject* battle = window.PreviewObject();
    EXPECT_NE(battle, nullptr);
    EXPECT_NE(battle, outfit);
    window.MainPanel();
    Frames(1);
    // Compared with the battle preview, not with the first outfit, because returning to the tab
    // builds a new object.
    EXPECT_NE(window.PreviewObject(), battle) << "a new outfit preview replaces the battle one";
}

// Edits appear on the HUD while a window is open, but the stored profile changes on a successful
// Apply only; Cancel puts the stored values back on the HUD.
TEST_F(LeagueScreens, TheNameAndAvatarWindowsShowEditsAtOnceAndKeepOnlyWhatIsApplied) {
    StartScreens();
    General().UserData.name = "Stored";
    General().UserData.iconNum = 0;
    // Instantiated directly because Open looks for its component on the root, while the profile
    // widget is searched for among the children.
    engine::GameObject* top = instantiator.Instantiate("UI/HUD/Top", meta, canvas.Get());
    ASSERT_NE(top, nullptr);
    Frames(2);
    auto* hud = top->GetComponentInChildren<game::ProfileWidget>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(hud->_name), "Stored");
    EXPECT_FALSE(hud->_name.Get()->RichText());
    // Reads the sprite afresh at each call, so one lambda serves before and after every change.
    const auto hudIcon = [&] { return hud->_icon.Get()->GetSprite(); };
    // iconNum counts from 0 and the sprites from 1: icon 0 is Avatar_1 and icon 2 is Avatar_3.
    EXPECT_EQ(hudIcon(), store.FindSprite("Avatar_1"));

    auto& names = Open<game::ProfileNamePanel>("UI/Windows/ProfileNamePanel");
    engine::InputField* field = names._nameInputManager.Get()->_inputField.Get();
    EXPECT_EQ(field->GetText(), "") << "the field starts empty, not with the name";
    field->Type("abc");
    EXPECT_EQ(TextOf(hud->_name), "abc") << "typing shows on the HUD at once";
    // "abc" is one character short of the minimum of 4, so the error appears, the window stays
    // open and the stored name is untouched.
    names.Apply();
    Frames(1);
    EXPECT_EQ(TextOf(names._nameInputManager.Get()->_errorText), "Minimum of 4 characters");
    EXPECT_FALSE(names.GetGameObject().DestroyPending());
    EXPECT_EQ(General().UserData.name, "Stored");
    names.Cancel();
    Frames(1);
    EXPECT_EQ(TextOf(hud->_name), "Stored");

    auto& again = Open<game::ProfileNamePanel>("UI/Windows/ProfileNamePanel");
    // Tags count as ordinary characters: the name is long enough, is stored exactly as entered and
    // is shown literally.
    again._nameInputManager.Get()->_inputField.Get()->SetText("<i>Ann</i>");
    again.Apply();
    Frames(1);
    EXPECT_EQ(General().UserData.name, "<i>Ann</i>");
    EXPECT_EQ(hud->_name.Get()->VisibleText(), "<i>Ann</i>");

    auto& icons = Open<game::ProfileIconPanel>("UI/Windows/ProfileIconPanel");
    // One flag per cell, so comparing whole vectors checks the number of cells, 8, as well as
    // which single one is framed.
    const auto framed = [](const game::ProfileIconPanel& panel) {
        std::vector<bool> out;
        for (const auto& cell : panel.Widgets())
            out.push_back(cell.Get()->Framed());
        return out;
    };
    std::vector<bool> first(8, false), third(8, false);
    first[0] = true;
    third[2] = true;
    EXPECT_EQ(framed(icons), first);
    // Picking a cell moves the frame and the HUD icon at once, yet iconNum stays 0, as the check
    // after Cancel shows.
    icons.Widgets()[2].Get()->ChangeIcon();
    EXPECT_EQ(framed(icons), third);
    EXPECT_EQ(hudIcon(), store.FindSprite("Avatar_3"));
    icons.Cancel();
    Frames(1);
    EXPECT_EQ(hudIcon(), store.FindSprite("Avatar_1"));
    EXPECT_EQ(General().UserData.iconNum, 0);
    auto& reopened = Open<game::ProfileIconPanel>("UI/Windows/ProfileIconPanel");
    EXPECT_EQ(framed(reopened), first) << "the stored icon's cell";
    // Selects by index on the panel rather than through a cell; this time Apply follows, so the
    // choice is stored.
    reopened.Change(2);
    reopened.Apply();
    EXPECT_EQ(General().UserData.iconNum, 2);
}

TEST_F(LeagueScreens, WithoutAProfileNothingCanBeApplied) {
    StartScreens();
    // Shares the fakes with the fixture's own manager, but Initialize is never called on it.
    auto unstarted = std::make_unique<game::FirebaseServicesManager>(sdk, backend, engine, store, randomBytes);
    game::ProfileService early(unstarted.get());  // a backend that has not started: no profile yet
    // A separate context is needed because meta already binds the working profile service.
    engine::Context& scene = container.CreateContext("Early", &level);
    scene.Bind<game::ProfileService>().FromInstance(early);
    scene.Start();
    engine::GameObject* made = instantiator.Instantiate("UI/Windows/ProfileNamePanel", scene, canvas.Get());
    ASSERT_NE(made, nullptr);
    Frames(2);
    auto* names = made->GetComponent<game::ProfileNamePanel>();
    EXPECT_FALSE(names->_applyButton.Get()->Interactable());
    EXPECT_EQ(TextOf(names->_nameInputManager.Get()->_errorText), "Profile is not ready yet");
    // Five characters pass the minimum length, so a refusal can only come from the absent profile.
    names->_nameInputManager.Get()->_inputField.Get()->Type("Valid");
    // Called directly, past the disabled button, to show that Apply itself refuses too.
    names->Apply();
    Frames(1);
    EXPECT_FALSE(made->DestroyPending()) << "the window stays: nothing was stored";
    // The window goes first and then its context, both before the local service and manager they
    // use leave scope.
    engine.Destroy(*made);
    Frames(1);
    container.EndContext(scene);
}

}  // namespace
