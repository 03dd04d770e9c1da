#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/host/AppStore.h"
#include "engine/tiles/UndoBuffer.h"

namespace Jexora {

/// A generic grouped undo and redo store. The owner applies entries (undo and redo actions) and
/// makes the counterpart of an entry that is about to be applied; the history records entries in
/// groups, one per user action, and undoes and redoes whole groups. The total number of entries
/// over the undo groups is bounded by MaxUndo, by dropping the oldest groups.
template <typename T>
class UndoHistory {
public:
    /// Identifies a state of the history; equal tokens mean nothing was done or undone between.
    /// Every entry added gives its group a new token.
    using Token = std::uint64_t;

    UndoHistory(std::function<void(const T&)> undoAction, std::function<void(const T&)> redoAction,
                std::function<T(const T&)> createUndoFunc)
        : undoAction(std::move(undoAction)),
          redoAction(std::move(redoAction)),
          createUndo(std::move(createUndoFunc)),
          emptyToken(NextSerial()) {
        MaxUndo = AppStore::StoreType == EAppStore::N3DS ? 10000 : 50000;
    }

    int MaxUndo = 50000;
    /// Set once the oldest group was dropped for MaxUndo; cleared by ClearUndo.
    bool UndoMaxed = false;

    /// Opens a new group for one user action, ending any chance to redo. An empty last group is
    /// reused. Drops the oldest group when the entries then exceed MaxUndo.
    void BeginUndo() {
        redo.clear();
        if (!undo.empty() && undo.back().Empty()) return;
        undo.emplace_back();
        undo.back().Serial = NextSerial();
        if (undo.size() >= 2) {
            if (EntryCount() > static_cast<std::size_t>(MaxUndo < 0 ? 0 : MaxUndo)) {
                UndoMaxed = true;
                undo.erase(undo.begin());
                // The state with no group left is no longer the state the history started from.
                emptyToken = NextSerial();
            }
        }
    }

    /// Pushes an entry (the state before the change) onto the current group.
    void AddUndo(T entry) {
        if (undo.empty()) BeginUndo();
        UndoBuffer<T>& group = undo.back();
        // The group may have been taken as the saved state, empty or half done (a save during a
        // drag): with more work in it, it stands for a new state.
        group.Serial = NextSerial();
        group.Push(std::move(entry));
    }

    bool Undo() { return Undo(false); }

    /// Undoes the current group. Empty groups on top are dropped first; with emptyCounts, dropping
    /// one ends the call with false.
    bool Undo(bool emptyCounts) {
        while (!undo.empty() && undo.back().Empty()) {
            undo.pop_back();
            if (emptyCounts) return false;
        }
        if (undo.empty()) return false;
        MoveTopGroup(undo, redo, undoAction);
        return true;
    }

    /// Redoes the last undone group.
    bool Redo() {
        if (redo.empty()) return false;
        MoveTopGroup(redo, undo, redoAction);
        return true;
    }

    /// Forgets everything. An already empty history keeps its token unless renewToken is set,
    /// which the owner asks for when the data changed outside the history.
    void ClearUndo(bool renewToken = false) {
        if (undo.empty() && redo.empty() && !renewToken) return;
        undo.clear();
        redo.clear();
        UndoMaxed = false;
        emptyToken = NextSerial();
    }

    /// Calls the action on every entry: undo groups oldest first, then redo groups, each group's
    /// entries most recent first.
    void Transform(const std::function<void(T&)>& transformAction) {
        auto action = transformAction;
        for (UndoBuffer<T>& group : undo) group.ForEachFromTop(action);
        for (UndoBuffer<T>& group : redo) group.ForEachFromTop(action);
    }

    /// The current state's token: the last undo group's, or the empty state's.
    Token GetUndoPtr() const { return undo.empty() ? emptyToken : undo.back().Serial; }

    std::size_t UndoCount() const { return undo.size(); }
    std::size_t RedoCount() const { return redo.size(); }
    /// Entries over all undo groups.
    std::size_t EntryCount() const {
        std::size_t count = 0;
        for (const UndoBuffer<T>& group : undo) count += group.Count();
        return count;
    }

private:
    /// Applies the top group of from, newest entry first, and pushes the group of their
    /// counterparts, under the same serial, onto to.
    void MoveTopGroup(std::vector<UndoBuffer<T>>& from, std::vector<UndoBuffer<T>>& to,
                      const std::function<void(const T&)>& action) {
        UndoBuffer<T>& group = from.back();
        UndoBuffer<T> counterpartGroup;
        counterpartGroup.Serial = group.Serial;
        auto apply = action;
        auto counterpart = createUndo;
        while (!group.Empty()) {
            T entry = group.Pop();
            counterpartGroup.Push(counterpart(entry));
            apply(entry);
        }
        to.push_back(std::move(counterpartGroup));
        from.pop_back();
    }

    // Serial numbers rather than addresses: an address can be reused by a later group.
    static Token NextSerial() {
        static Token next = 0;
        return ++next;
    }

    std::function<void(const T&)> undoAction;
    std::function<void(const T&)> redoAction;
    std::function<T(const T&)> createUndo;
    std::vector<UndoBuffer<T>> undo;
    std::vector<UndoBuffer<T>> redo;
    Token emptyToken;
};

}  // namespace Jexora
