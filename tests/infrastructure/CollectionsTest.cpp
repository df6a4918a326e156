/*
 * Checks a list that reports its changes to subscribers, and the static helpers for dictionaries
 * and plain vectors. The list tests subscribe first, then compare what was reported with what the
 * list holds, since the two can differ: a removal that finds nothing is reported, a clear is not.
 * Refused calls are checked through captured log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Dictionary.h"
#include "infrastructure/utils/CollectionExtensions.h"
#include "infrastructure/utils/ReactiveList.h"
#include "support/LogCapture.h"

using game::CollectionExtensions;
using game::ReactiveList;
using testing::ElementsAre;

namespace {

TEST(ReactiveList, ReportsEveryAddInsertAndRemoveButNotClear) {
    ReactiveList<std::string> list;
    std::vector<std::string> changes;
    engine::Subscription sub =
        list.Changed().Subscribe([&](const std::string& item) { changes.push_back(item); });

    list.Add("a");
    list.Add("c");
    // Index 1 puts "b" between "a" and "c"; index 3 equals the count at that point, which is
    // allowed and appends.
    list.AddIndex(1, "b");
    list.AddIndex(3, "d");
    EXPECT_THAT(list.Get(), ElementsAre("a", "b", "c", "d"));
    list.Add("a");
    // Only the first of the two equal items goes; the "a" added last stays at the end.
    list.Remove("a");
    EXPECT_THAT(list.Get(), ElementsAre("b", "c", "d", "a"));
    // An absent item leaves the list as it is and is still reported.
    list.Remove("z");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_THAT(changes, ElementsAre("a", "c", "b", "d", "a", "a", "z"));

    changes.clear();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST(ReactiveList, RemovingAnItemByAReferenceIntoTheListReportsIt) {
    ReactiveList<std::string> list;
    list.Add("only");
    std::string reported;
    engine::Subscription sub = list.Changed().Subscribe([&](const std::string& item) { reported = item; });
    // The argument refers to the very element being removed, so the list must keep the value alive
    // until the handler has read it.
    list.Remove(list.Get().front());
    EXPECT_EQ(reported, "only");
    EXPECT_EQ(list.Count(), 0);
}

TEST(ReactiveList, AnInsertOutsideTheListIsRefused) {
    testsupport::LogCapture log;
    ReactiveList<int> list;
    int changes = 0;
    engine::Subscription sub = list.Changed().Subscribe([&](const int&) { ++changes; });
    // Valid positions run from 0 to the count inclusive, so an empty list accepts 0 alone. A
    // refused insert changes nothing and raises no report.
    list.AddIndex(1, 5);
    list.AddIndex(-1, 5);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(log.Contains("ReactiveList.AddIndex: index 1 is outside 0 ... 0"));
}

TEST(CollectionExtensions, DictionaryAndListHelpers) {
    engine::Dictionary<std::string, int> counts{{"a", 1}};
    EXPECT_EQ(CollectionExtensions::TryGet(counts, std::string("a")), 1);
    // A missing key gives the value type's default, here 0, which looks the same as a stored 0.
    EXPECT_EQ(CollectionExtensions::TryGet(counts, std::string("b")), 0);
    CollectionExtensions::AddOrReplace(counts, std::string("a"), 5);
    CollectionExtensions::AddOrReplace(counts, std::string("b"), 2);
    EXPECT_EQ(counts.Count(), 2u);
    EXPECT_EQ(*counts.Find("a"), 5);

    std::vector<int> steps{1, 2};
    // 2 is already present and is not added again; 3 is new and goes to the end.
    CollectionExtensions::TryAdd(steps, 2);
    CollectionExtensions::TryAdd(steps, 3);
    EXPECT_THAT(steps, ElementsAre(1, 2, 3));

    engine::ScriptedRandom random;
    // The scripted integers are used as indexes: 2 picks the third item, 3, and 0 picks the first,
    // 1.
    random.PushInt(2);
    random.PushInt(0);
    EXPECT_EQ(CollectionExtensions::GetRandomItem(steps, random), 3);
    EXPECT_EQ(CollectionExtensions::GetRandomItem(steps, random), 1);

    testsupport::LogCapture log;
    EXPECT_EQ(CollectionExtensions::GetRandomItem(std::vector<int>{}, random), 0);
    EXPECT_TRUE(log.Contains("GetRandomItem: the list is empty"));
}

}  // namespace
