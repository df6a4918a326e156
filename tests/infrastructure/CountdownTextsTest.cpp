/*
 * Binds countdown texts of five kinds to a running timer and reads back what they show. Init binds
 * the timer and draws at once; after that the text redraws as the timer's whole seconds change,
 * until the timer ends, is replaced or is destroyed. A text can also show a fixed duration with no
 * timer. The tests step the engine in fixed frames and follow three things together: the shown
 * string, the Started and Completed events, and the number of handlers left on the timer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/countdown/DaysHoursMinutesUITimer.h"
#include "infrastructure/countdown/HoursAndMinutesUITimer.h"
#include "infrastructure/countdown/UIMinAndSecTimer.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/ticks/ReverseTimer.h"

namespace {

using game::ReverseTimer;
using game::TimeData;
using game::UITimer;

constexpr double kFrame = 1.0 / 60;
constexpr float kMinute = 60, kHour = 3600, kDay = 86400;

// One value for each countdown class, so that the tables can choose the component type at run
// time.
enum class Kind { Plain, MinAndSec, HoursAndMinutes, DayAndHours, DaysHoursMinutes };

// Gives both the object's name and the label in failure traces. The return after the switch is
// reached only by a value outside the enumeration.
const char* Name(Kind k) {
    switch (k) {
        case Kind::Plain:
            return "UITimer";
        case Kind::MinAndSec:
            return "UIMinAndSecTimer";
        case Kind::HoursAndMinutes:
            return "HoursAndMinutesUITimer";
        case Kind::DayAndHours:
            return "DayAndHoursUITimer";
        case Kind::DaysHoursMinutes:
            return "DaysHoursMinutesUITimer";
    }
    return "?";
}

class CountdownTextsTest : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the scene is unloaded while the
    // engine is still whole.
    ~CountdownTextsTest() override { engine.UnloadNow(engine.ActiveScene()); }

    // A countdown text of that kind on a new object with its own text.
    UITimer& Make(Kind kind, bool useLetters = true) {
        engine::GameObject& o = engine.CreateObject(Name(kind));
        auto& text = o.AddComponent<engine::Text>();
        // A marker that no countdown writes, so a test can tell a text left untouched from one
        // that was emptied.
        text.SetText("--");
        UITimer* t = nullptr;
        switch (kind) {
            case Kind::Plain:
                t = &o.AddComponent<UITimer>();
                break;
            case Kind::MinAndSec:
                t = &o.AddComponent<game::UIMinAndSecTimer>();
                break;
            case Kind::HoursAndMinutes:
                t = &o.AddComponent<game::HoursAndMinutesUITimer>();
                break;
            case Kind::DayAndHours:
                t = &o.AddComponent<game::DayAndHoursUITimer>();
                break;
            case Kind::DaysHoursMinutes:
                t = &o.AddComponent<game::DaysHoursMinutesUITimer>();
                break;
        }
        t->TimerText = engine::Handle<engine::Text>(text);
        // The letters option belongs to UIMinAndSecTimer and the classes derived from it. For the
        // plain timer the cast gives null and the argument has no effect.
        if (auto* lettered = dynamic_cast<game::UIMinAndSecTimer*>(t))
            lettered->UseLetters = useLetters;
        return *t;
    }

    ReverseTimer& Countdown(float seconds) {
        return game::GameExtensions::CreateCountdownTimer(engine, seconds, {}, {}, {}, false);
    }

    static std::string Shown(const UITimer& t) { return t.TimerText->GetText(); }

    // Adding 0.5 before the cut rounds to the nearest frame count: 0.6 s is 36 frames even if the
    // division comes out a little under 36.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            engine.Step(kFrame);
    }

    engine::Engine engine;
};

// Half a second more, so the whole seconds shown are those written.
float Left(int days, int hours, int minutes, int seconds) {
    // The largest case, 12 days 23:59:59, comes to 1123199.5, which a float still holds exactly.
    return days * kDay + hours * kHour + minutes * kMinute + static_cast<float>(seconds) + 0.5f;
}

TEST_F(CountdownTextsTest, EachClassWritesItsUnitsAndFallsBackToSmallerOnes) {
    struct Case {
        Kind kind;
        bool letters;
        float left;
        const char* expected;
    };
    // With letters the first unit has no padding and the later ones have two digits; without
    // letters each has two. DayAndHours drops to hours and minutes under a day, and to minutes and
    // seconds under an hour, whereas DaysHoursMinutes keeps its zero days. Smaller units are cut,
    // not rounded: 12 days 23:59:59 shows 12d 23h.
    const Case cases[] = {
        {Kind::Plain, true, Left(0, 0, 12, 5), "12:05"},
        {Kind::Plain, true, Left(0, 0, 0, 7), "00:07"},
        {Kind::MinAndSec, true, Left(0, 0, 4, 9), "4m 09s"},
        {Kind::MinAndSec, true, Left(0, 0, 0, 7), "0m 07s"},
        {Kind::MinAndSec, false, Left(0, 0, 4, 9), "04:09"},
        {Kind::HoursAndMinutes, true, Left(0, 3, 5, 0), "3h 05m"},
        {Kind::HoursAndMinutes, false, Left(0, 3, 5, 0), "03:05"},
        {Kind::HoursAndMinutes, true, Left(0, 0, 4, 9), "4m 09s"},
        {Kind::DayAndHours, true, Left(1, 3, 0, 0), "1d 03h"},
        {Kind::DayAndHours, true, Left(0, 3, 5, 0), "3h 05m"},
        {Kind::DayAndHours, true, Left(0, 0, 4, 9), "4m 09s"},
        {Kind::DayAndHours, false, Left(1, 3, 0, 0), "01:03"},
        {Kind::DayAndHours, false, Left(0, 3, 5, 0), "03:05"},
        {Kind::DayAndHours, false, Left(0, 0, 4, 9), "04:09"},
        {Kind::DayAndHours, true, Left(12, 23, 59, 59), "12d 23h"},
        {Kind::DaysHoursMinutes, true, Left(0, 2, 30, 0), "0d 02h 30m"},
        {Kind::DaysHoursMinutes, true, Left(12, 5, 7, 0), "12d 05h 07m"},
        {Kind::DaysHoursMinutes, false, Left(0, 2, 30, 0), "00:02:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + (c.letters ? " with letters " : " without letters ") +
                     c.expected);
        UITimer& text = Make(c.kind, c.letters);
        // The engine is not stepped in this loop, so the string comes from the draw inside Init
        // and the countdown still has its full time.
        text.Init(&Countdown(c.left));
        EXPECT_EQ(Shown(text), c.expected);
        EXPECT_EQ(text.GetTimeText(), c.expected);
    }
}

TEST_F(CountdownTextsTest, AFixedDurationShowsItsDaysHoursAndMinutesWithNoSeconds) {
    struct Case {
        Kind kind;
        bool letters;
        TimeData duration;
        const char* expected;
    };
    // TimeData holds days, hours and minutes in that order. Where a class writes seconds they come
    // out as 00, so 45 minutes under DayAndHours reads "45m 00s".
    const Case cases[] = {
        {Kind::DayAndHours, true, {2, 0, 0}, "2d 00h"},
        {Kind::DayAndHours, true, {0, 0, 45}, "45m 00s"},
        {Kind::DayAndHours, false, {0, 0, 45}, "45:00"},
        {Kind::DayAndHours, true, {0, 5, 3}, "5h 03m"},
        // A duration's hours are not cut at a day.
        {Kind::HoursAndMinutes, true, {0, 36, 0}, "36h 00m"},
        {Kind::DaysHoursMinutes, true, {0, 2, 30}, "0d 02h 30m"},
        {Kind::MinAndSec, true, {0, 0, 20}, "20m 00s"},
        {Kind::Plain, true, {0, 0, 45}, "45:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + " " + c.expected);
        UITimer& text = Make(c.kind, c.letters);
        // No timer is bound here: GetTimeText only returns the string for the duration, and
        // OnUpdate writes it to the text.
        EXPECT_EQ(text.GetTimeText(c.duration), c.expected);
        text.OnUpdate(c.duration);
        EXPECT_EQ(Shown(text), c.expected);
    }
}

TEST_F(CountdownTextsTest, ThePanelsPrefixComesFirst) {
    UITimer& text = Make(Kind::DayAndHours);
    // Set before Init, because Init already draws the text with the prefix.
    text.ExtraText = "Event end in: <color=#2D9AFF>";
    text.Init(&Countdown(Left(2, 4, 0, 0)));
    EXPECT_EQ(Shown(text), "Event end in: <color=#2D9AFF>2d 04h");
    EXPECT_EQ(text.GetTimeText(TimeData{0, 0, 45}), "Event end in: <color=#2D9AFF>45m 00s");
}

TEST_F(CountdownTextsTest, TheTextFollowsTheTimersWholeSecondsAndClosesWhenItCompletes) {
    UITimer& text = Make(Kind::MinAndSec);
    int started = 0, completed = 0;
    auto s1 = text.Started.Subscribe([&] { ++started; });
    auto s2 = text.Completed.Subscribe([&] { ++completed; });
    // 62.5 s shows as 62, or 1m 02s. After 0.6 s 61.9 is left and shows 61; after 2 s more 59.9 is
    // left, and the minutes fall to 0.
    ReverseTimer& timer = Countdown(62.5f);
    text.Init(&timer);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Shown(text), "1m 02s");
    Run(0.6);
    EXPECT_EQ(Shown(text), "1m 01s");
    Run(2);
    EXPECT_EQ(Shown(text), "0m 59s");
    Run(60);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(text), "");
    // A few more frames run before the binding is checked, so the text has let go of the finished
    // timer by then.
    Run(0.1);
    EXPECT_EQ(text.ReverseTimer(), nullptr);
    // Unbound now: switching off and on neither closes nor draws again.
    text.SetEnabled(false);
    text.SetEnabled(true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(text), "");
}

TEST_F(CountdownTextsTest, WithoutHidingTheLastTimeStaysAfterTheEnd) {
    UITimer& text = Make(Kind::MinAndSec);
    // Hide governs both ways of emptying the text: Init without a timer leaves the "--" marker,
    // and the end of the countdown leaves the last time drawn.
    text.Hide = false;
    text.Init(nullptr);
    EXPECT_EQ(Shown(text), "--");
    text.Init(&Countdown(1.5f));
    Run(2);
    EXPECT_EQ(Shown(text), "0m 00s");
}

TEST_F(CountdownTextsTest, SwitchedOffItClosesWhileTheTimerRunsAndSwitchedOnItRedrawsAtOnce) {
    UITimer& text = Make(Kind::MinAndSec);
    int completed = 0;
    auto s = text.Completed.Subscribe([&] { ++completed; });
    ReverseTimer& timer = Countdown(30.5f);
    text.Init(&timer);
    // Switching the object off raises Completed and empties the text, yet the timer itself runs
    // on. A listener to Completed therefore cannot take it as proof that the time is up.
    text.GetGameObject().SetActive(false);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(text), "");
    Run(5);
    EXPECT_EQ(Shown(text), "");  // no redraw while off
    // No frame runs between this and the check, so switching on must draw by itself: 30.5 - 5
    // leaves 25.5, shown as 25.
    text.GetGameObject().SetActive(true);
    EXPECT_EQ(Shown(text), "0m 25s");
    Run(1);
    EXPECT_EQ(Shown(text), "0m 24s");
    text.SetEnabled(false);
    EXPECT_EQ(completed, 2);
    EXPECT_GT(timer.RemainingSeconds(), 20);
}

TEST_F(CountdownTextsTest, BindingTwiceOrSwitchingOnAgainLeavesOneSubscriptionOfEachKind) {
    UITimer& text = Make(Kind::MinAndSec);
    ReverseTimer& timer = Countdown(100);
    int started = 0, completed = 0;
    auto s1 = text.Started.Subscribe([&] { ++started; });
    auto s2 = text.Completed.Subscribe([&] { ++completed; });
    text.Init(&timer);
    // Binding the same timer again raises Started a second time but must not add handlers, or each
    // second would be drawn twice and the end reported twice.
    text.Init(&timer);
    text.SetEnabled(false);
    text.SetEnabled(true);
    // Two calls of Init give two; switching on again subscribes anew without raising Started.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(timer.Updated.HandlerCount(), 1u);
    EXPECT_EQ(timer.Completed.HandlerCount(), 1u);
    timer.Stop(true);
    EXPECT_EQ(completed, 2);  // once for the switch-off, once for the end
}

TEST_F(CountdownTextsTest, BindingAnotherTimerLeavesTheFirst) {
    UITimer& text = Make(Kind::MinAndSec);
    ReverseTimer& first = Countdown(100);
    ReverseTimer& second = Countdown(10.5f);
    text.Init(&first);
    text.Init(&second);
    // The handlers on the old timer must go, otherwise both timers would write to the same text in
    // turn.
    EXPECT_EQ(first.Updated.HandlerCount(), 0u);
    EXPECT_EQ(first.Completed.HandlerCount(), 0u);
    Run(1);
    EXPECT_EQ(Shown(text), "0m 09s");
}

TEST_F(CountdownTextsTest, InitWithoutATimerKeepsTheBoundOneAndEmptiesTheText) {
    UITimer& text = Make(Kind::MinAndSec);
    text.Init(nullptr);
    EXPECT_EQ(Shown(text), "");
    ReverseTimer& timer = Countdown(20.5f);
    text.Init(&timer);
    // Null empties the text but does not unbind. The text stays blank only until the next whole
    // second, when 19.5 s left is drawn as 0m 19s.
    text.Init(nullptr);
    EXPECT_EQ(Shown(text), "");
    EXPECT_EQ(text.ReverseTimer(), &timer);
    Run(1);
    EXPECT_EQ(Shown(text), "0m 19s");
}

TEST_F(CountdownTextsTest, ATimerDestroyedWhileBoundLeavesTheTextUnbound) {
    UITimer& text = Make(Kind::MinAndSec);
    int completed = 0;
    auto s = text.Completed.Subscribe([&] { ++completed; });
    ReverseTimer& timer = Countdown(20.5f);
    text.Init(&timer);
    // The reference must not be used after this. Destruction is not an end of the countdown:
    // Completed stays silent and the last drawn time remains.
    timer.GetGameObject().Destroy();
    Run(1);
    EXPECT_EQ(text.ReverseTimer(), nullptr);
    EXPECT_EQ(Shown(text), "0m 20s");
    // With nothing bound, switching off neither raises Completed nor empties the text, and
    // switching on has nothing to draw.
    text.SetEnabled(false);
    text.SetEnabled(true);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Shown(text), "0m 20s");
}

TEST_F(CountdownTextsTest, AFixedDurationLeavesTheBoundTimerRunning) {
    UITimer& text = Make(Kind::DayAndHours);
    ReverseTimer& timer = Countdown(Left(0, 0, 3, 10));
    text.Init(&timer);
    // The duration overwrites only the shown string. The bound timer keeps its handlers, and its
    // next whole second replaces 3d 00h with its own time.
    text.OnUpdate(TimeData{3, 0, 0});
    EXPECT_EQ(Shown(text), "3d 00h");
    // An absent duration is ignored and does not clear the text.
    text.OnUpdate(std::nullopt);
    EXPECT_EQ(Shown(text), "3d 00h");
    Run(1);
    EXPECT_EQ(Shown(text), "3m 09s");
    EXPECT_EQ(text.ReverseTimer(), &timer);
}

}  // namespace
