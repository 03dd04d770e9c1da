#pragma once
#include <compare>
#include <vector>

namespace Jexora {

/// A list kept in ascending order as values are added. Compare is a three-way comparison of two
/// elements (negative, zero or positive, or a std ordering).
template <typename T, typename Compare = std::compare_three_way>
class OrderedList : public std::vector<T> {
public:
    OrderedList() = default;
    explicit OrderedList(Compare compare) : compare(std::move(compare)) {}

    /// Binary search; the value goes before the first equal element the search meets, or before
    /// the first greater element when it meets none. Which of several equal elements the search
    /// meets decides the place among them.
    void AddSorted(const T& value) {
        long lo = 0;
        long hi = static_cast<long>(this->size()) - 1;
        while (lo <= hi) {
            long mid = lo + (hi - lo) / 2;
            // An int or a std ordering: both compare with a literal 0, which the check takes for a null pointer.
            auto order = compare((*this)[static_cast<std::size_t>(mid)], value);
            if (order == 0) {  // NOLINT(modernize-use-nullptr)
                this->insert(this->begin() + mid, value);
                return;
            }
            if (order < 0) {  // NOLINT(modernize-use-nullptr)
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        this->insert(this->begin() + lo, value);
    }

private:
    Compare compare;
};

}  // namespace Jexora
