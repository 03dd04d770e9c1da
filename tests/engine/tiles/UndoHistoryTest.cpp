// The grouped undo history over a plain integer store, and its identity tokens.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/host/AppStore.h"
#include "engine/tiles/UndoHistory.h"

using namespace Jexora;

namespace {

/// A store of integers by key; an entry is (key, value to write).
struct Store {
    using Entry = std::pair<int, int>;
    std::map<int, int> values;
    std::vector<Entry> applied;

    UndoHistory<Entry> MakeHistory() {
        auto apply = [this](const Entry& e) {
            values[e.first] = e.second;
            applied.push_back(e);
        };
        return UndoHistory<Entry>(apply, apply, [this](const Entry& e) { return Entry{e.first, values[e.first]}; });
    }
    /// One user action: records the old values, then writes.
    void Write(UndoHistory<Entry>& history, std::initializer_list<Entry> writes) {
        history.BeginUndo();
        for (const Entry& e : writes) {
            history.AddUndo({e.first, values[e.first]});
            values[e.first] = e.second;
        }
    }
};

TEST(UndoHistoryTest, UndoesAndRedoesWholeGroupsInOrder) {
    Store store;
    auto history = store.MakeHistory();
    store.Write(history, {{1, 10}, {2, 20}});
    store.Write(history, {{1, 11}});
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(store.values[1], 10);
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(store.values, (std::map<int, int>{{1, 0}, {2, 0}}));
    // An undo applies a group's entries newest first; the redo after it oldest first.
    store.applied.clear();
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(store.applied, (std::vector<Store::Entry>{{1, 10}, {2, 20}}));
    EXPECT_TRUE(history.Redo());
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(store.values[1], 11);

    EXPECT_TRUE(history.Undo());
    history.BeginUndo();
    EXPECT_FALSE(history.Redo()) << "a new action ends redo";

    int seen = 0;
    history.Transform([&](Store::Entry& e) {
        ++seen;
        e.second += 100;
    });
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(store.values[1], 100);
}

TEST(UndoHistoryTest, EmptyGroups) {
    Store store;
    auto history = store.MakeHistory();
    history.BeginUndo();
    history.BeginUndo();
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.UndoCount(), 0u);

    store.Write(history, {{1, 5}});
    history.BeginUndo();
    EXPECT_FALSE(history.Undo(true)) << "dropping the empty group counts";
    EXPECT_EQ(store.values[1], 5);
    history.BeginUndo();
    EXPECT_TRUE(history.Undo(false));
    EXPECT_EQ(store.values[1], 0);
}

TEST(UndoHistoryTest, DropsTheOldestGroupPastTheLimit) {
    Store store;
    auto history = store.MakeHistory();
    EXPECT_EQ(history.MaxUndo, 50000);
    auto bulk = [&](int base) {
        history.BeginUndo();
        for (int i = 0; i < 30000; ++i) history.AddUndo({base + i, 0});
    };
    bulk(0);
    bulk(100000);
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_FALSE(history.UndoMaxed);
    history.BeginUndo();
    EXPECT_TRUE(history.UndoMaxed);
    EXPECT_EQ(history.UndoCount(), 2u) << "the first group went, the second and the new one stay";
    EXPECT_EQ(history.EntryCount(), 30000u);
    history.ClearUndo();
    EXPECT_FALSE(history.UndoMaxed);

    AppStore::StoreType = EAppStore::N3DS;
    EXPECT_EQ(store.MakeHistory().MaxUndo, 10000);
    AppStore::StoreType = EAppStore::None;
}

TEST(UndoHistoryTest, TokensTellEveryChangeOfState) {
    Store store;
    auto history = store.MakeHistory();
    const auto empty = history.GetUndoPtr();
    history.ClearUndo();
    EXPECT_EQ(history.GetUndoPtr(), empty) << "clearing an empty history keeps its token";

    store.Write(history, {{1, 1}});
    const auto first = history.GetUndoPtr();
    EXPECT_NE(first, empty);
    history.Undo();
    EXPECT_EQ(history.GetUndoPtr(), empty);
    history.Redo();
    EXPECT_EQ(history.GetUndoPtr(), first) << "redo comes back to the same state";

    // An empty group taken as the saved state gets a new token once it holds work.
    history.BeginUndo();
    const auto saved = history.GetUndoPtr();
    history.AddUndo({2, 0});
    EXPECT_NE(history.GetUndoPtr(), saved);
    // So does a group taken as the saved state while it is still open (a save during a drag).
    const auto savedDuringDrag = history.GetUndoPtr();
    history.AddUndo({3, 0});
    EXPECT_NE(history.GetUndoPtr(), savedDuringDrag);

    history.ClearUndo();
    EXPECT_NE(history.GetUndoPtr(), empty);
    const auto cleared = history.GetUndoPtr();
    history.ClearUndo(true);
    EXPECT_NE(history.GetUndoPtr(), cleared) << "a forced clear renews even an empty history's token";

    // Tokens are never reused, however groups come and go.
    std::set<UndoHistory<Store::Entry>::Token> tokens;
    for (int i = 0; i < 50; ++i) {
        store.Write(history, {{i, i}});
        EXPECT_TRUE(tokens.insert(history.GetUndoPtr()).second);
        history.Undo();
    }

    // After the oldest group is dropped, undoing everything does not reach the starting state.
    Store small;
    auto limited = small.MakeHistory();
    limited.MaxUndo = 2;
    const auto start = limited.GetUndoPtr();
    small.Write(limited, {{1, 1}, {2, 2}});
    small.Write(limited, {{3, 3}});
    small.Write(limited, {{4, 4}});
    EXPECT_TRUE(limited.UndoMaxed);
    while (limited.Undo()) {
    }
    EXPECT_NE(limited.GetUndoPtr(), start);
    EXPECT_EQ(small.values[1], 1);
}

}  // namespace
