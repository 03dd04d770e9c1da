#pragma once
#include <compare>
#include <mutex>

#include "engine/core/ThreadSafeList.h"

namespace Jexora {

/// A ThreadSafeList kept in descending order; a new value goes before the values equal to it.
template <typename T, typename Compare = std::compare_three_way>
class OrderedThreadSafeListBak : public ThreadSafeList<T> {
public:
    using Node = ThreadSafeListNode<T>;

    OrderedThreadSafeListBak() = default;
    explicit OrderedThreadSafeListBak(int capacity) : ThreadSafeList<T>(capacity) {}

    void AddSorted(const T& value) {
        std::lock_guard lock(this->lockObject);
        Node* node = this->nodePool.GetNode();
        node->Value = value;
        Node* before = this->first;
        while (before != nullptr && !(compare(before->Value, value) <= 0)) before = before->Next;
        this->LinkBefore(node, before);
    }

private:
    Compare compare;
};

}  // namespace Jexora
