/*
 * Checks the sorted insert, which finds its place by binary search, and the stack, whose top is
 * the back of the sequence.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineStack.h"
#include "engine/core/OrderedList.h"

TEST(OrderedListTest, AddSortedKeepsAscendingOrder) {
    Jexora::OrderedList<int> list;
    list.AddSorted(5);
    EXPECT_EQ(list, (std::vector<int>{5}));
    list = {};
    for (int v : {1, 3, 7}) list.AddSorted(v);
    list.AddSorted(5);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 5, 7}));
    list.AddSorted(0);
    list.AddSorted(9);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 3, 5, 7, 9}));
}

TEST(OrderedListTest, EqualValueGoesBeforeTheFirstEqualTheSearchMeets) {
    struct Item {
        int priority;
        char name;
    };
    // A negative result sorts a before b and zero means equal, as with a three-way comparison.
    auto byPriority = [](const Item& a, const Item& b) { return a.priority - b.priority; };
    Jexora::OrderedList<Item, decltype(byPriority)> list(byPriority);
    list.AddSorted({1, 'a'});
    list.AddSorted({2, 'b'});
    // The search stops at the first equal element it meets, so equal items do not keep the order
    // they were added in.
    list.AddSorted({2, 'c'});  // probe 0 is less, then index 1 is equal: goes before b
    list.AddSorted({2, 'd'});  // the first probe, index 1 (c), is equal
    std::string order;
    for (const Item& item : list) order += item.name;
    EXPECT_EQ(order, "adcb");
}

TEST(EngineStackTest, PushPopAndEmptyPop) {
    Jexora::EngineStack<std::string> stack;
    stack.Push("Title");
    stack.Push("Game");
    EXPECT_EQ(stack.back(), "Game");
    EXPECT_EQ(stack.Pop(), "Game");
    EXPECT_EQ(stack.Pop(), "Title");
    // Pop both removes and returns the top, so an empty stack has nothing to give and throws.
    EXPECT_THROW(stack.Pop(), Jexora::InvalidOperation);
}
