/*
 * Checks that window events from SDL become focus and pause calls on the game's components, with
 * one trip to the background however many events announce it. The first test hands events straight
 * to the bridge. The second sends them through SDL's queue and a real FrontEnd on a virtual
 * display. TripProbe records the calls so that their order can be compared.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "frontend/BackgroundBridge.h"
#include "frontend/FrontEnd.h"
#include "support/XvfbDisplay.h"

namespace {

// Notes the application's focus and pause calls in order.
class TripProbe : public engine::Component {
public:
    std::vector<std::string> calls;

protected:
    // Both callbacks write into one list, because the order between focus and pause calls is part
    // of what is tested.
    void OnApplicationFocus(bool focus) override { calls.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

SDL_Event WindowEvent(Uint8 what) {
    // The braces zero the rest of the event, so no field holds a random value.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(BackgroundBridge, LosingTheFocusSendsTheGameToTheBackgroundOnceAndTheFocusBringsItBack) {
    engine::Engine e;
    TripProbe& probe = e.CreateObject("Probe").AddComponent<TripProbe>();
    e.Step(1.0 / 60);
    frontend::BackgroundBridge bridge;
    // The steps build on each other, as one bridge goes through them all. Only a step that changes
    // the state returns true and makes calls: blur then pause on leaving, resume then focus on
    // coming back. The last two rows show that minimising alone also starts a trip.
    const struct {
        Uint8 event;
        bool moved;
        std::vector<std::string> calls;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, {"blur", "pause"}},
        // Minimised after losing the focus: the same trip.
        {SDL_WINDOWEVENT_MINIMIZED, false, {}},
        // Restored behind another window: still away.
        {SDL_WINDOWEVENT_RESTORED, false, {}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, {"resume", "focus"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, {}},
        {SDL_WINDOWEVENT_MINIMIZED, true, {"blur", "pause"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, {"resume", "focus"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.event));
        // Leaves just this step's calls to compare, so an empty list proves that the event was
        // ignored.
        probe.calls.clear();
        EXPECT_EQ(bridge.Handle(WindowEvent(s.event), e), s.moved);
        EXPECT_EQ(probe.calls, s.calls);
    }
    EXPECT_FALSE(bridge.InBackground());
}

TEST(BackgroundBridge, TheWindowsFocusReachesTheGameThroughTheFrontEnd) {
    testsupport::XvfbDisplay::KeepDisplayLibrariesLoaded();
    testsupport::XvfbDisplay display;
    // A machine without a working Xvfb skips the test instead of failing it.
    if (!display.Running())
        GTEST_SKIP() << "Xvfb could not be started";
    // Set before the front end opens, since SDL consults it when a renderer is created; the 1
    // replaces any value already there.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    auto front = frontend::FrontEnd::Open(
        {.title = "test", .resourcesRoot = {}, .softwareRenderer = true, .hidden = true}, error);
    ASSERT_TRUE(front) << error;
    engine::Engine e;
    TripProbe& probe = e.CreateObject("Probe").AddComponent<TripProbe>();
    e.Step(1.0 / 60);
    // Handles whatever opening the window has queued; clearing the calls afterwards leaves only
    // those caused by the events pushed below.
    front->PumpEvents(e);
    probe.calls.clear();

    SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&lost);
    EXPECT_FALSE(front->PumpEvents(e));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"blur", "pause"}));
    SDL_Event gained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&gained);
    front->PumpEvents(e);
    // The calls were not cleared in between, so the list holds the whole trip, out and back.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
