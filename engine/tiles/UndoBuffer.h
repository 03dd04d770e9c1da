#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Jexora {

/// One group of an undo history: a last-in first-out stack of entries. It carries the serial
/// number that identifies the state reached once the group is applied.
template <typename T>
class UndoBuffer {
public:
    void Push(T entry) { entries.push_back(std::move(entry)); }
    /// The most recently pushed entry, taken off. The group must not be empty.
    T Pop() {
        T entry = std::move(entries.back());
        entries.pop_back();
        return entry;
    }
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    /// Most recently pushed first.
    template <typename Action>
    void ForEachFromTop(Action&& action) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) action(*it);
    }

    std::uint64_t Serial = 0;

private:
    std::vector<T> entries;
};

}  // namespace Jexora
