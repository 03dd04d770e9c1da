/*
 * Tests a linked list that recycles its nodes, together with a sorted kind of it. Contents are
 * read through the list's enumerator into a vector, so the checks cover the links as well as the
 * separate count. One test changes a list from four threads and reads it only after they have
 * joined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/OrderedThreadSafeListBak.h"
#include "engine/core/ThreadSafeList.h"

namespace {
// The enumerator starts before the first element, so MoveNext comes before each Current. An empty
// list gives an empty vector.
template <typename T>
std::vector<T> Values(const Jexora::ThreadSafeList<T>& list) {
    std::vector<T> values;
    auto walk = list.GetEnumerator();
    while (walk.MoveNext()) values.push_back(walk.Current());
    return values;
}
}  // namespace

TEST(ThreadSafeListTest, AddsRemovesAndReusesNodes) {
    Jexora::ThreadSafeList<int> list(2);
    list.AddLast(2);
    list.AddLast(3);
    list.AddFirst(1);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.CurrentCount(), 3);
    // Kept only to compare addresses after the node has been freed and used again.
    auto* middle = list.FindByValue(2);
    list.Remove(2);
    list.Remove(42);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
    list.AddLast(4);
    EXPECT_EQ(list.FindByValue(4), middle);  // the freed node, with no stale links
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 4}));
    list.RemoveLast();
    list.RemoveFirst();
    EXPECT_EQ(Values(list), (std::vector<int>{3}));
    list.RemoveFirst();
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.CurrentCount(), 0);
    // Removing from an empty list does nothing, and the count must not fall below zero.
    list.RemoveFirst();
    list.RemoveLast();
    EXPECT_EQ(list.CurrentCount(), 0);
    list.AddLast(5);
    list.Clear();
    EXPECT_TRUE(Values(list).empty());
}

TEST(ThreadSafeListTest, FindsByIdentityNotEquality) {
    Jexora::ThreadSafeList<std::shared_ptr<std::string>> list;
    auto stored = std::make_shared<std::string>("same");
    // Equal text in a second object: shared_ptr compares addresses, so this one is neither found
    // nor removed.
    auto lookalike = std::make_shared<std::string>("same");
    list.AddLast(stored);
    EXPECT_FALSE(list.Contains(lookalike));
    list.Remove(lookalike);
    EXPECT_EQ(list.CurrentCount(), 1);
    EXPECT_TRUE(list.Contains(stored));
    list.Remove(stored);
    EXPECT_EQ(stored.use_count(), 1);  // the pooled node keeps nothing alive
}

TEST(ThreadSafeListTest, ChangesFromSeveralThreadsKeepTheCount) {
    Jexora::ThreadSafeList<int> list(8);
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&list, t] {
            for (int i = 0; i < 1000; ++i) {
                list.AddLast(t * 1000 + i);
                // Each thread removes once for every two of its own additions, so no removal can
                // meet an empty list. That makes the total exact: 4 x (1000 - 500) = 2000.
                if (i % 2 == 1) list.RemoveFirst();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(list.CurrentCount(), 2000);
    EXPECT_EQ(Values(list).size(), 2000u);
}

TEST(ThreadSafeListTest, OrderedKindKeepsDescendingOrderNewBeforeEqual) {
    // Compares the number only, so the letter shows where an equal element was inserted.
    Jexora::OrderedThreadSafeListBak<std::pair<int, char>,
                                     decltype([](const auto& a, const auto& b) { return a.first - b.first; })>
        list;
    list.AddSorted({1, 'a'});
    list.AddSorted({3, 'b'});
    list.AddSorted({2, 'c'});
    list.AddSorted({2, 'd'});
    std::string order;
    for (const auto& [value, name] : Values(list)) order += name;
    // The list grows as a, ba, bca, bdca: d has the same number as c and goes in front of it.
    EXPECT_EQ(order, "bdca");
}
