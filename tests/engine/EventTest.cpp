/*
 * Checks that engine::Event calls its handlers in subscription order and that the Subscription
 * token returned by Subscribe decides how long a handler stays in the list. Several tests change
 * the list, or destroy the event, from inside a running handler, then compare the recorded calls
 * with the list as it stood when that raise began.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::Subscription;

TEST(Event, CallsHandlersInSubscriptionOrder) {
    Event<int> e;
    std::vector<int> calls;
    auto a = e.Subscribe([&](int v) { calls.push_back(v * 10 + 1); });
    auto b = e.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
    e.Raise(3);
    EXPECT_EQ(calls, (std::vector<int>{31, 32}));
}

TEST(Event, RaiseUsesTheListAsItWasWhenItBegan) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures both by reference; second is filled in
    // before the raise reaches it.
    Subscription second, added;
    auto first = e.Subscribe([&] {
        calls.push_back("first");
        second.Reset();  // removed during the raise: still called in this raise
        added = e.Subscribe([&] { calls.push_back("added"); });  // added: not called in this raise
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    // Without this reset the next raise would run the first handler again and subscribe a fresh
    // "added".
    first.Reset();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Event, NestedRaiseSeesARemovalThatHappenedBeforeIt) {
    Event<int> e;
    std::vector<int> calls;
    Subscription b;
    auto a = e.Subscribe([&](int depth) {
        calls.push_back(depth * 10 + 1);
        // Only depth 0 raises again, so the recursion stops after one level.
        if (depth == 0) {
            b.Reset();
            e.Raise(1);
        }
    });
    b = e.Subscribe([&](int depth) { calls.push_back(depth * 10 + 2); });
    e.Raise(0);
    // The inner raise began after the removal; the outer one still calls the removed handler.
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 2}));
}

TEST(Event, DroppingTheTokenUnsubscribes) {
    Event<> e;
    int calls = 0;
    {
        auto s = e.Subscribe([&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(Event, TokenOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Reset();
    EXPECT_FALSE(s.Active());
}

TEST(Event, HandlerThatDestroysTheEventsOwnerFinishesTheRaise) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    // The handler destroys the event while it is being raised; the second handler must still run,
    // which makes the count 2.
    auto a = owner->changed.Subscribe([&] { owner.reset(); ++calls; });
    auto b = owner->changed.Subscribe([&] { ++calls; });
    owner->changed.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(Event, ClearDropsEveryHandler) {
    Event<> e;
    int calls = 0;
    auto a = e.Subscribe([&] { ++calls; });
    e.Clear();
    e.Raise();
    EXPECT_EQ(calls, 0);
    a.Reset();  // unsubscribing after a clear is harmless
}
