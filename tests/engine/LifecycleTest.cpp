/*
 * Pins down when components get their callbacks as objects are created, switched, stepped and
 * destroyed. Recorder components append lines such as "a.Awake" to a journal, and the tests
 * compare those lines, for one tag or for all, with the exact order expected. Creation, activation
 * and enabling report at once, while Start, the updates and the removal of destroyed objects wait
 * for Engine::Step. Several tests clear the journal between phases so that a comparison covers one
 * phase.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using testing::ElementsAre;
using testsupport::Recorder;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Lifecycle : public testing::Test {
protected:
    // Only the callbacks of one tag, in order.
    std::vector<std::string> Of(const std::string& tag) const {
        // The dot is part of the prefix, so tag "o" would not pick up "on.Quit". rfind with
        // position 0 is a starts-with test, and size() + 1 cuts the dot too: "a.Awake" becomes
        // "Awake".
        std::vector<std::string> out;
        for (const auto& j : journal) {
            if (j.rfind(tag + ".", 0) == 0) out.push_back(j.substr(tag.size() + 1));
        }
        return out;
    }
    Recorder& Add(GameObject& o, const std::string& tag) { return o.AddComponent<Recorder>(journal, tag); }

    std::vector<std::string> journal;  // outlives the engine, whose shutdown still reports
    // Members are destroyed in reverse order, so this has to stay below journal.
    Engine engine;
};

}  // namespace

TEST_F(Lifecycle, CreatedStartedDisabledReenabledDestroyed) {
    GameObject& o = engine.CreateObject("o");
    Recorder& a = Add(o, "a");
    EXPECT_THAT(Of("a"), ElementsAre("Awake", "OnEnable"));

    engine.Step(kFrame);
    EXPECT_THAT(Of("a"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));

    journal.clear();
    // Both switches report at once, and the step in between adds nothing. The component has
    // started already, so there is no second Start.
    a.SetEnabled(false);
    engine.Step(kFrame);
    a.SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_THAT(Of("a"), ElementsAre("OnDisable", "OnEnable", "Update", "LateUpdate"));

    journal.clear();
    // A handle can still be asked once the component is gone, when the reference a can no longer
    // be used.
    engine::Handle<Recorder> h(a);
    o.Destroy();
    EXPECT_TRUE(h.Alive());
    engine.Step(kFrame);
    // Still working in the frame of the call, gone after it.
    EXPECT_THAT(Of("a"), ElementsAre("Update", "LateUpdate", "OnDisable", "OnDestroy"));
    EXPECT_FALSE(h.Alive());
}

TEST_F(Lifecycle, ComponentCreatedDuringAnUpdateStartsNextFrame) {
    GameObject& o = engine.CreateObject("o");
    Recorder& a = Add(o, "a");
    bool spawned = false;
    a.onUpdate = [&](Recorder&) {
        // Without the flag every later frame would create another late object.
        if (!spawned) {
            spawned = true;
            Add(engine.CreateObject("late"), "b");
        }
    };
    engine.Step(kFrame);
    EXPECT_THAT(Of("b"), ElementsAre("Awake", "OnEnable"));
    engine.Step(kFrame);
    EXPECT_THAT(Of("b"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(Lifecycle, UnderAnInactiveParentNothingRunsUntilActivation) {
    // The last argument creates the object inactive; the child is active itself and held back by
    // its parent.
    GameObject& parent = engine.CreateObject("parent", nullptr, false);
    GameObject& child = engine.CreateObject("child", &parent);
    Add(parent, "p");
    Add(child, "c");
    engine.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    // Hierarchy order, awake and enable per component.
    EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
    engine.Step(kFrame);
    EXPECT_THAT(Of("c"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(Lifecycle, AwakeSeesTheWholeSubtreeActive) {
    GameObject& parent = engine.CreateObject("parent", nullptr, false);
    GameObject& child = engine.CreateObject("child", &parent);
    Add(child, "c");
    bool childFound = false;
    // onAwake can be set after the component is added because the inactive parent delays Awake
    // until SetActive.
    Add(parent, "p").onAwake = [&](Recorder& r) {
        // Two, because the search takes in the object it starts from as well as the child.
        childFound = r.GetGameObject().GetComponentInChildren<Recorder>() != nullptr &&
                     r.GetGameObject().GetComponentsInChildren<Recorder>().size() == 2;
    };
    parent.SetActive(true);
    EXPECT_TRUE(childFound);
}

TEST_F(Lifecycle, DisabledComponentAwakesButDoesNotEnable) {
    // Inactive at first, so that the component can be disabled before it awakes.
    GameObject& o = engine.CreateObject("o", nullptr, false);
    Recorder& a = Add(o, "a");
    a.SetEnabled(false);
    o.SetActive(true);
    engine.Step(kFrame);
    EXPECT_THAT(Of("a"), ElementsAre("Awake"));
    a.SetEnabled(true);
    engine.Step(kFrame);
    // Enabling for the first time brings the delayed Start, with no second Awake.
    EXPECT_THAT(Of("a"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(Lifecycle, DeactivatingTheParentDisablesTheSubtreeAndReactivatingDoesNotAwakeAgain) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
    Add(parent, "p");
    Add(child, "c");
    engine.Step(kFrame);
    journal.clear();

    parent.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable"));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched, so it comes back with its parent.
    EXPECT_TRUE(child.ActiveSelf());
    engine.Step(kFrame);
    journal.clear();
    parent.SetActive(true);
    engine.Step(kFrame);
    EXPECT_THAT(Of("c"), ElementsAre("OnEnable", "Update", "LateUpdate"));
}

TEST_F(Lifecycle, StartRunsBeforeTheFirstFixedUpdate) {
    GameObject& o = engine.CreateObject("o");
    Add(o, "a").recordFixedUpdates = true;
    engine.Step(0.05);  // two fixed steps are due in this frame
    EXPECT_THAT(Of("a"), ElementsAre("Awake", "OnEnable", "Start", "FixedUpdate", "FixedUpdate", "Update",
                                     "LateUpdate"));
}

TEST_F(Lifecycle, DestroyedBeforeItsStartPassNeverStarts) {
    GameObject& o = engine.CreateObject("o");
    Recorder& a = Add(o, "a");
    a.Destroy();
    engine.Step(kFrame);
    // Unlike a started component, it gets no Update in the frame of the call; OnDisable still
    // answers the OnEnable it had.
    EXPECT_THAT(Of("a"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnDestroy"));
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, DestroyRunsChildrenFirstAtTheEndOfTheFrame) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
    Add(parent, "p");
    Add(child, "c");
    engine.Step(kFrame);
    journal.clear();

    std::vector<size_t> childCounts;
    // Watches from LateUpdate, which runs before the removal at the end of the frame: 1 child in
    // the frame of the call, 0 in the next.
    Add(engine.CreateObject("watcher"), "w").onLateUpdate = [&](Recorder&) {
        childCounts.push_back(parent.ChildCount());
    };
    engine::Handle<GameObject> childHandle(child);
    child.Destroy();
    engine.Step(kFrame);  // the watcher starts here and sees the child still there
    EXPECT_FALSE(childHandle.Alive());
    engine.Step(kFrame);
    EXPECT_THAT(childCounts, ElementsAre(1u, 0u));

    journal.clear();
    engine::Handle<GameObject> parentHandle(parent);
    parent.Destroy();
    EXPECT_TRUE(parentHandle.Alive());
    engine.Step(kFrame);
    EXPECT_THAT(Of("p"), ElementsAre("Update", "LateUpdate", "OnDisable", "OnDestroy"));
    EXPECT_FALSE(parentHandle.Alive());
}

TEST_F(Lifecycle, LinkedWorkForgetsTheObjectAtTheCall) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
    std::vector<std::string> forgotten;
    auto sub = engine.ObjectDestroyRequested().Subscribe([&](GameObject& o) { forgotten.push_back(o.Name()); });
    parent.Destroy();
    // Reported during the call itself, parent before child, with no step needed.
    EXPECT_THAT(forgotten, ElementsAre("parent", "child"));
    EXPECT_TRUE(child.DestroyPending());
    parent.Destroy();  // a second call changes nothing
    EXPECT_EQ(forgotten.size(), 2u);
}

TEST_F(Lifecycle, TimedDestroyAndInvokeRunOnGameTime) {
    GameObject& o = engine.CreateObject("o");
    Recorder& a = Add(o, "a");
    int invoked = 0;
    a.Invoke([&] { ++invoked; }, 0.5f);
    engine::Handle<GameObject> h(o);
    o.Destroy(1.0f);

    engine.GetTime().SetTimeScale(0);
    // 120 frames are 2 seconds of unscaled time, past both delays, but with a scale of 0 game time
    // stands still.
    for (int i = 0; i < 120; ++i) engine.Step(kFrame);
    EXPECT_EQ(invoked, 0);
    EXPECT_TRUE(h.Alive());

    engine.GetTime().SetTimeScale(1);
    // 31 frames are about 0.517 s, past the 0.5 of the Invoke and short of the 1.0 of the Destroy;
    // 31 more make about 1.033 s. The spare frame leaves room for rounding in the summed steps.
    for (int i = 0; i < 31; ++i) engine.Step(kFrame);
    EXPECT_EQ(invoked, 1);
    EXPECT_TRUE(h.Alive());
    for (int i = 0; i < 31; ++i) engine.Step(kFrame);
    EXPECT_FALSE(h.Alive());
}

TEST_F(Lifecycle, InvokeIsCancelledWithItsComponent) {
    GameObject& o = engine.CreateObject("o");
    int invoked = 0;
    Recorder& a = Add(o, "a");
    a.Invoke([&] { ++invoked; }, 0.1f);
    a.Destroy();
    // Half a second, well past the 0.1 at which the call was due.
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_EQ(invoked, 0);
}

TEST_F(Lifecycle, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    GameObject& o = engine.CreateObject("o");
    // b sits on the same object and must still get its Update and LateUpdate in this frame.
    Add(o, "a").onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Add(o, "b");
    std::vector<engine::LogType> types;
    auto sub = engine::Console::LogStream().Subscribe(
        [&](const std::string&, const std::string&, engine::LogType t) { types.push_back(t); });
    engine.Step(kFrame);
    EXPECT_THAT(Of("b"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
    // One throw gives one entry, and the rest of the frame logs nothing.
    EXPECT_THAT(types, ElementsAre(engine::LogType::Exception));
}

TEST_F(Lifecycle, ApplicationCallbacksReachLiveComponentsOnly) {
    Add(engine.CreateObject("on"), "on");
    Add(engine.CreateObject("off", nullptr, false), "off");
    Recorder& disabled = Add(engine.CreateObject("disabled"), "d");
    disabled.SetEnabled(false);
    // Drops the entries made at creation. The final comparison covers the whole journal, so it
    // also shows that neither off nor d heard anything.
    journal.clear();
    engine.SendFocus(false);
    engine.SendPause(true);
    engine.SendPause(false);
    engine.SendFocus(true);
    engine.SendQuit();
    EXPECT_THAT(journal, ElementsAre("on.Focus(false)", "on.Pause(true)", "on.Pause(false)", "on.Focus(true)",
                                     "on.Quit"));
}

TEST_F(Lifecycle, FindByTypeSeesActiveObjectsInCreationOrderIncludingKeptOnes) {
    GameObject& first = engine.CreateObject("first");
    Add(first, "1");
    Add(engine.CreateObject("hidden", nullptr, false), "h");
    GameObject& kept = engine.CreateObject("kept");
    Add(kept, "2");
    // Moves the object to the kept scene; the search below still lists it in creation order, after
    // first.
    engine.KeepAcrossLoads(kept);
    EXPECT_EQ(&kept.GetScene(), &engine.KeptScene());

    auto all = engine.FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Tag(), "1");
    EXPECT_EQ(all[1]->Tag(), "2");
    EXPECT_EQ(engine.FindObjectOfType<Recorder>()->Tag(), "1");
    EXPECT_EQ(engine.Find("hidden"), nullptr);
}

TEST_F(Lifecycle, EngineShutdownDestroysEverythingWithCallbacks) {
    auto local = std::make_unique<Engine>();
    std::vector<std::string> j;
    local->CreateObject("o").AddComponent<Recorder>(j, "a");
    local->KeepAcrossLoads(local->CreateObject("k").AddComponent<Recorder>(j, "k").GetGameObject());
    // j is declared after the engine and would be destroyed before it, while the shutdown still
    // writes to it, so the engine has to go here.
    local.reset();
    // No step has run, so there is no Start; the ordinary object is torn down before the kept one.
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "k.Awake", "k.OnEnable", "a.OnDisable", "a.OnDestroy",
                               "k.OnDisable", "k.OnDestroy"));
}
