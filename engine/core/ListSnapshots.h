#pragma once
// Copies of a list to walk while the list itself may change, made in storage that is reused: a
// steady frame that walks copies allocates nothing, and walks that nest each get a copy of their own.
#include <cstddef>
#include <memory>
#include <vector>

namespace Jexora {

/// A pool of lists for one thread. Copies are taken and given back in nested order, as scoped
/// objects are.
template <class T>
class ListSnapshots {
public:
    /// A borrowed list, empty when taken. Going out of scope it is cleared, letting go of what it
    /// holds, and its storage goes back to the pool.
    class Copy {
    public:
        Copy(Copy&& other) noexcept : owner(other.owner), list(other.list) { other.owner = nullptr; }
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;
        Copy& operator=(Copy&&) = delete;
        ~Copy() {
            if (owner == nullptr) return;
            list->clear();
            --owner->inUse;
        }

        std::vector<T>& List() { return *list; }
        auto begin() { return list->begin(); }
        auto end() { return list->end(); }

    private:
        friend class ListSnapshots;
        Copy(ListSnapshots& owner, std::vector<T>& list) : owner(&owner), list(&list) {}

        ListSnapshots* owner;
        std::vector<T>* list;
    };

    /// An empty list to fill.
    [[nodiscard]] Copy Borrow() {
        if (inUse == lists.size()) lists.push_back(std::make_unique<std::vector<T>>());
        return Copy(*this, *lists[inUse++]);
    }
    /// A copy of the range.
    template <class Range>
    [[nodiscard]] Copy Of(const Range& source) {
        Copy copy = Borrow();
        copy.List().assign(source.begin(), source.end());
        return copy;
    }

private:
    // Held by pointer, so a list stays in place while the pool grows.
    std::vector<std::unique_ptr<std::vector<T>>> lists;
    std::size_t inUse = 0;
};

}  // namespace Jexora
