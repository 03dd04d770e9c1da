#pragma once
#include <mutex>

#include "engine/core/ThreadSafeListEnumerator.h"
#include "engine/core/ThreadSafeListNode.h"
#include "engine/core/ThreadSafeListNodePool.h"

namespace Jexora {

/// A doubly linked list guarded by one lock, with a pool of nodes so that adds stop allocating
/// once the list has reached its working size. Values are found by identity (==, which for
/// pointers compares addresses). Reads take the lock too, so they never see a half-made change.
template <typename T>
class ThreadSafeList {
public:
    using Node = ThreadSafeListNode<T>;

    ThreadSafeList() : ThreadSafeList(128) {}
    explicit ThreadSafeList(int capacity) : nodePool(capacity) {}
    ThreadSafeList(const ThreadSafeList&) = delete;
    ThreadSafeList& operator=(const ThreadSafeList&) = delete;
    virtual ~ThreadSafeList() = default;

    Node* First() const {
        std::lock_guard lock(lockObject);
        return first;
    }
    Node* Last() const {
        std::lock_guard lock(lockObject);
        return last;
    }
    int CurrentCount() const {
        std::lock_guard lock(lockObject);
        return currentCount;
    }

    void AddLast(const T& value) {
        std::lock_guard lock(lockObject);
        Node* node = nodePool.GetNode();
        node->Value = value;
        LinkBefore(node, nullptr);
    }

    void AddFirst(const T& value) {
        std::lock_guard lock(lockObject);
        Node* node = nodePool.GetNode();
        node->Value = value;
        LinkBefore(node, first);
    }

    /// Removes the first node holding this very value; nothing when absent.
    void Remove(const T& value) {
        std::lock_guard lock(lockObject);
        if (Node* node = Find(value)) Unlink(node);
    }

    void RemoveFirst() {
        std::lock_guard lock(lockObject);
        if (first != nullptr) Unlink(first);
    }

    void RemoveLast() {
        std::lock_guard lock(lockObject);
        if (last != nullptr) Unlink(last);
    }

    bool Contains(const T& value) const {
        std::lock_guard lock(lockObject);
        return Find(value) != nullptr;
    }

    void Clear() {
        std::lock_guard lock(lockObject);
        for (Node* node = first; node != nullptr;) {
            Node* next = node->Next;
            nodePool.ReleaseObject(node);
            node = next;
        }
        first = last = nullptr;
        currentCount = 0;
    }

    /// The first node from the front holding this very value, or none.
    Node* FindByValue(const T& value) const {
        std::lock_guard lock(lockObject);
        return Find(value);
    }

    ThreadSafeListEnumerator<T> GetEnumerator() const { return ThreadSafeListEnumerator<T>(this); }

protected:
    friend class ThreadSafeListEnumerator<T>;

    Node* NextOf(const Node* node) const {
        std::lock_guard lock(lockObject);
        return node->Next;
    }

    /// Links a pooled node before `before`, or at the end for none. The lock is held.
    void LinkBefore(Node* node, Node* before) {
        node->Next = before;
        node->Previous = before != nullptr ? before->Previous : last;
        if (node->Previous != nullptr) {
            node->Previous->Next = node;
        } else {
            first = node;
        }
        if (before != nullptr) {
            before->Previous = node;
        } else {
            last = node;
        }
        ++currentCount;
    }

    Node* Find(const T& value) const {
        for (Node* node = first; node != nullptr; node = node->Next) {
            if (node->Value == value) return node;
        }
        return nullptr;
    }

    void Unlink(Node* node) {
        if (node->Previous != nullptr) {
            node->Previous->Next = node->Next;
        } else {
            first = node->Next;
        }
        if (node->Next != nullptr) {
            node->Next->Previous = node->Previous;
        } else {
            last = node->Previous;
        }
        --currentCount;
        nodePool.ReleaseObject(node);
    }

    Node* first = nullptr;
    Node* last = nullptr;
    mutable std::mutex lockObject;
    int currentCount = 0;
    ThreadSafeListNodePool<T> nodePool;
};

}  // namespace Jexora
