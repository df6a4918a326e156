/*
 * Reports a task through the static events and checks who hears it. A report goes straight to the
 * handlers subscribed at that moment, in the order they subscribed. The events are static and
 * shared by the whole test program, so both tests finish with their listeners gone, one by leaving
 * a scope and the other through ClearAllListeners.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/leaderboard/LeaderboardTaskEvents.h"

using game::LeaderboardTaskEvents;
using game::SubTaskId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(LeaderboardTaskEvents, ReportsReachTheListenersInOrderAndAreNotKept) {
    std::vector<std::string> heard;
    // Raised while nobody listens: lost.
    LeaderboardTaskEvents::UpdateTask(SubTaskId::CompleteCore, 1000);
    {
        // The returned object keeps the subscription alive. It needs a name, as an unnamed result
        // would end the subscription on this same line.
        auto first = LeaderboardTaskEvents::OnTaskUpgraded().Subscribe([&](SubTaskId kind, double score) {
            heard.push_back("first " + engine::EnumToString(kind) + " " + std::to_string(score));
        });
        auto second = LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
            [&](SubTaskId kind, double) { heard.push_back("second " + engine::EnumToString(kind)); });
        LeaderboardTaskEvents::UpdateTask(SubTaskId::CraftingItems, 1);
        LeaderboardTaskEvents::UpdateTask(SubTaskId::ServiceCustomer, -2.5);
    }
    // Both subscriptions ended with the block above, so this report must add nothing to heard.
    LeaderboardTaskEvents::UpdateTask(SubTaskId::CraftingItems, 1);
    EXPECT_THAT(heard, ElementsAre("first CraftingItems 1.000000", "second CraftingItems",
                                   "first ServiceCustomer -2.500000", "second ServiceCustomer"));
}

TEST(LeaderboardTaskEvents, ClearAllListenersEmptiesEveryEvent) {
    std::vector<std::string> heard;
    auto task = LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
        [&](SubTaskId, double) { heard.push_back("task"); });
    auto item = LeaderboardTaskEvents::OnItemUpdate().Subscribe([](const game::DataItem&) {});
    auto meta = LeaderboardTaskEvents::OnMetaItemUpdate().Subscribe([](const game::DataEquip&) {});
    LeaderboardTaskEvents::ClearAllListeners();
    // The task subscription object is still in scope, so the silence comes from the clear and not
    // from its end.
    LeaderboardTaskEvents::UpdateTask(SubTaskId::KillEnemies, 100);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(LeaderboardTaskEvents::OnItemUpdate().HandlerCount(), 0u);
    EXPECT_EQ(LeaderboardTaskEvents::OnMetaItemUpdate().HandlerCount(), 0u);
}

}  // namespace
